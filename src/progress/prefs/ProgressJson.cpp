/*
 * Turns the progress records into compact JSON text and back. A writer builds a JSON tree and ends
 * in `Dump`; a reader parses the text once and picks it apart with `Member`, `Rows` and the `Read`
 * helpers, which leave a field alone when its member has the wrong type. Damaged text therefore
 * ends in defaults, not in an exception. The wallet's rows have one form for its own text and the
 * cloud record, and a level's row shares its attempt and patient members with the record around
 * it. Member names must match between writer and reader.
 */
#include "progress/prefs/ProgressJson.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "progress/cloud/PlayerCloudData.h"
#include "progress/levels/PlayerLevelsData.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// With exceptions turned off, bad text gives a discarded value. It is neither an object nor an
// array, so the helpers below treat it as empty.
Json Parse(const std::string& text) {
    return Json::parse(text, nullptr, false);
}

// The indent of -1 puts everything on one line. Invalid UTF-8, say in a patient's name, is
// replaced, where the default handler would throw.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Null when `object` is no object or lacks the member.
const Json& Member(const Json& object, const char* name) {
    // Static, because the caller gets a reference that must stay valid after the return.
    static const Json absent;
    return object.contains(name) ? object.at(name) : absent;
}

/// Empty when `json` is no array.
const Json::array_t& Rows(const Json& json) {
    // The rows are a reference into `json`, so the caller must keep the parsed value alive while
    // it loops.
    static const Json::array_t none;
    return json.is_array() ? json.get_ref<const Json::array_t&>() : none;
}

void ReadCount(const Json& object, const char* name, int& count) {
    // The clamp works on the double, because converting one that is out of range to an int is
    // undefined. So -3 becomes 0, 1e12 becomes 2147483647 and 2.9 becomes 2.
    if (const Json& member = Member(object, name); member.is_number())
        count = static_cast<int>(std::clamp<double>(member.get<double>(), 0, std::numeric_limits<int>::max()));
}

void ReadText(const Json& object, const char* name, std::string& text) {
    if (const Json& member = Member(object, name); member.is_string())
        text = member.get<std::string>();
}

template <class Enum>
std::optional<Enum> ReadEnum(const Json& object, const char* name) {
    // Comparing with the known values means that a number without an enumerator gives nothing,
    // instead of a cast to an invalid value.
    const Json& member = Member(object, name);
    for (const Enum value : engine::EnumValues<Enum>())
        if (member == static_cast<int>(value))
            return value;
    return std::nullopt;
}

Json WalletToJson(const VehiclesWallet& wallet) {
    Json rows = Json::array();
    for (const PlayerVehicleData& row : wallet) {
        rows.push_back(
            {{"VehicleType", static_cast<int>(row.VehicleType)}, {"PlayedGamesCount", row.PlayedGamesCount}});
    }
    return rows;
}

VehiclesWallet WalletFromJson(const Json& rows) {
    VehiclesWallet wallet;
    for (const Json& row : Rows(rows)) {
        // The first row of a vehicle wins: a later row of the same type is dropped along with its
        // count, which keeps the wallet free of duplicates.
        if (const auto type = ReadEnum<VehicleType>(row, "VehicleType"); type && !Holds(wallet, *type)) {
            wallet.push_back({.VehicleType = *type});
            ReadCount(row, "PlayedGamesCount", wallet.back().PlayedGamesCount);
        }
    }
    return wallet;
}

void WritePatient(Json& object, const std::string& name, int age, GenderType gender) {
    // An empty name is stored as null, which `ReadText` skips because it is no string.
    object["PatientName"] = name.empty() ? Json() : Json(name);
    object["Age"] = age;
    object["GenderType"] = static_cast<int>(gender);
}

/// The members that a level's row holds, and that the whole record repeats for the current level.
void ReadAttemptAndPatient(const Json& object, PlayerLevelData& level) {
    ReadCount(object, "Attempt", level.Attempt);
    ReadText(object, "PatientName", level.PatientName);
    ReadCount(object, "Age", level.Age);
    // The fallback is the value already there, which matters when the record is read over a
    // level's row.
    level.GenderType = ReadEnum<GenderType>(object, "GenderType").value_or(level.GenderType);
}

} // namespace

std::string ProgressJson::Write(const VehiclesWallet& wallet) {
    return Dump(WalletToJson(wallet));
}

std::string ProgressJson::Write(const std::vector<PlayerAchievementData>& achievements) {
    Json rows = Json::array();
    for (const PlayerAchievementData& row : achievements)
        rows.push_back({{"level", row.level}, {"eventName", row.eventName}, {"value", row.value}});
    return Dump(rows);
}

std::string ProgressJson::Write(const PlayerLevelsData& levels) {
    // Starts as null and becomes an array at the first `push_back`. Without levels null is stored,
    // which `Rows` reads back as an empty list.
    Json rows;
    for (const PlayerLevelData& level : levels.LevelsDataList) {
        rows.push_back(
            {{"Attempt", level.Attempt}, {"CompletedCount", level.CompletedCount}, {"AllAttempts", level.AllAttempts}});
        WritePatient(rows.back(), level.PatientName, level.Age, level.GenderType);
    }
    Json object = {{"LevelsDataList", rows}, {"LevelId", levels.LevelId}, {"Attempt", levels.Attempt()}};
    WritePatient(object, levels.PatientName(), levels.Age(), levels.GenderType());
    object["IsFirstNewbieGameLaunch"] = levels.IsFirstNewbieGameLaunch();
    return Dump(object);
}

std::string ProgressJson::Write(const PlayerCloudData& record) {
    return Dump({{"PlayedGamesCount", record.PlayedGamesCount},
                 {"VehiclesWalletList", WalletToJson(record.VehiclesWalletList)},
                 {"BestScore", record.BestScore},
                 {"CloudDataType", static_cast<int>(record.CloudDataType())}});
}

VehiclesWallet ProgressJson::ReadWallet(const std::string& text) {
    return WalletFromJson(Parse(text));
}

std::vector<PlayerAchievementData> ProgressJson::ReadAchievements(const std::string& text) {
    const Json rows = Parse(text);
    std::vector<PlayerAchievementData> achievements;
    for (const Json& row : Rows(rows)) {
        PlayerAchievementData achievement;
        ReadCount(row, "level", achievement.level);
        ReadText(row, "eventName", achievement.eventName);
        ReadCount(row, "value", achievement.value);
        // Of several rows with one event name the first is kept: A, B, A gives A, B with the
        // values of the first A.
        const bool isRepeated =
            std::ranges::count(achievements, achievement.eventName, &PlayerAchievementData::eventName) > 0;
        if (!achievement.eventName.empty() && !isRepeated)
            achievements.push_back(achievement);
    }
    return achievements;
}

void ProgressJson::Read(const std::string& text, PlayerLevelsData& levels) {
    const Json object = Parse(text);
    // A row's index is its level, so even an unreadable row keeps its place.
    for (const Json& row : Rows(Member(object, "LevelsDataList"))) {
        // Rows are appended, so `levels` should come with an empty list, or the indexes no longer
        // match the levels.
        PlayerLevelData& level = levels.LevelsDataList.emplace_back();
        ReadAttemptAndPatient(row, level);
        ReadCount(row, "CompletedCount", level.CompletedCount);
        ReadCount(row, "AllAttempts", level.AllAttempts);
    }
    ReadCount(object, "LevelId", levels.LevelId);
    // The record's own values override those of the current level's row. With three rows, a
    // LevelId of 2 overlays the last one, while 3 is kept but overlays none.
    if (levels.LevelId < std::ssize(levels.LevelsDataList))
        ReadAttemptAndPatient(object, levels.LevelsDataList[levels.LevelId]);
}

bool ProgressJson::Read(const std::string& text, PlayerCloudData& record) {
    const Json object = Parse(text);
    ReadCount(object, "PlayedGamesCount", record.PlayedGamesCount);
    // Replaced as a whole: a missing list empties the wallet, while a missing count keeps its
    // earlier value.
    record.VehiclesWalletList = WalletFromJson(Member(object, "VehiclesWalletList"));
    ReadCount(object, "BestScore", record.BestScore);
    return object.is_object();
}

} // namespace game
