/*
 * Implements the revive check and the achievement rows of the player's data. The rows are copied
 * from the preferences once, at construction, and are then changed in memory, with the whole list
 * written back after each change. Rows are found by event name, so the first one with a given name
 * is the one used.
 */
#include "progress/PlayerData.h"

#include <algorithm>

#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "services/achievements/AchievementData.h"
#include "services/advertising/AdvertisementController.h"

namespace game {

PlayerData::PlayerData(PrefsManager& prefsManager, const AdvertisementController& advertisementController,
                       engine::Log& log)
    : _prefsManager(prefsManager),
      _advertisementController(advertisementController),
      _log(log),
      _achievementDataList(prefsManager.GetPlayerAchievementsDataList()) {}

bool PlayerData::IsShowReanimation() const {
    // A revive price of 0 counts as payable or not by the same tablets check as any other price.
    return IsEnoughTablets(CurrentReanimationTabletsPrice()) || _advertisementController.IsRewardedVideoReady();
}

void PlayerData::SetAchievementDataList(std::vector<PlayerAchievementData> achievements) {
    _achievementDataList = std::move(achievements);
    SaveAchievments();
}

void PlayerData::AddAchievement(std::string_view eventName, int addValue, int addLevel) {
    _achievementDataList.push_back({.level = addLevel, .eventName = std::string(eventName), .value = addValue});
    SaveAchievments();
}

PlayerAchievementData* PlayerData::GetAchievementData(std::string_view eventName) {
    const auto row = std::ranges::find(_achievementDataList, eventName, &PlayerAchievementData::eventName);
    if (row == _achievementDataList.end()) {
        _log.Error("GetAchievementData. Error: achievementData == null for eventName: {}", eventName);
        return nullptr;
    }
    // The pointer leads into the vector itself, so a change made through it still needs
    // `SaveAchievments` to be stored.
    return &*row;
}

int PlayerData::GetAchievementLevel(std::string_view eventName) const {
    const auto row = std::ranges::find(_achievementDataList, eventName, &PlayerAchievementData::eventName);
    return row == _achievementDataList.end() ? 0 : row->level;
}

void PlayerData::SetAchievementLevel(PlayerAchievementData& achievementData, int level) {
    // Compares addresses, not names: the argument has to be the row inside the list, as returned
    // by `GetAchievementData`. For a copy with the same name the error is logged, and the level is
    // set on that copy alone.
    if (std::ranges::none_of(_achievementDataList, [&](const auto& row) { return &row == &achievementData; })) {
        _log.Error("PlayerData->SetAchievementLevel. Error: not found achievemnt for eventName: {}",
                   achievementData.eventName);
    }
    achievementData.level = level;
    SaveAchievments();
}

void PlayerData::AwardAchievement(const AchievementData& achievementStaticData) {
    if (PlayerAchievementData* row = GetAchievementData(achievementStaticData.eventName))
        SetAchievementLevel(*row, achievementStaticData.level);
}

void PlayerData::IncreaseAchievementEventCount(AchievementEventType eventId, int count, bool isCounter) {
    if (PlayerAchievementData* row = GetAchievementData(engine::EnumName(eventId))) {
        // With a stored value of 5 and a count of 3, a counter goes to 8 while a best value stays
        // at 5. The saturated sum keeps a counter from overflowing.
        row->value = isCounter ? Utils::AddSaturated(row->value, count) : std::max(row->value, count);
        SaveAchievments();
    }
}

} // namespace game
