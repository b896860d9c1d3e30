/*
 * Maps the player's progress to preference entries and back. Counts go through `StoredCount`
 * objects, each tied to a key and an encoding; lists and level progress travel as JSON text, and
 * settings as plain numbers. Reads come straight from the preferences, while the vehicle choice,
 * the vehicle list and the set-up mark are written through the signed preferences. The vehicle
 * list is parsed once and then served from memory, so it must be changed through
 * `SavePlayerVehicleWalletList` to keep cache and storage equal.
 */
#include "progress/prefs/PrefsManager.h"

#include <algorithm>
#include <limits>

#include "core/installers/CoreInstallerSettings.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SignedPreferences.h"
#include "progress/prefs/PrefsDataType.h"
#include "progress/prefs/PrefsPlayerStatistcsType.h"
#include "progress/prefs/ProgressJson.h"

namespace game {

namespace {

using engine::EnumName;
using enum StoredCount::Encoding;

constexpr std::string_view FirstStartKey = "InitPrefsManager";
constexpr float DefaultVolume = 0.75f;

// A missing volume reads as 0.75, and a stored 1.4 as 1.
float ReadVolume(const engine::Preferences& preferences, PrefsDataType key) {
    return std::clamp(preferences.GetFloat(EnumName(key), DefaultVolume), 0.0f, 1.0f);
}

/// For an enumeration numbered from 0 without gaps.
template <class Enum>
Enum ReadClamped(const engine::Preferences& preferences, PrefsDataType key, Enum last) {
    // A stored 99 becomes `last` and a negative number becomes 0, so the cast yields a value
    // within the enumeration. Callers pass the highest enumerator; one added after it needs a
    // change there, or it would read back as the old last one.
    return static_cast<Enum>(std::clamp(preferences.GetInt(EnumName(key)), 0, static_cast<int>(last)));
}

} // namespace

// Runs while the constructor is still initializing members, so `_preferences` and
// `_signedPreferences` must stay declared before the counts.
template <class Key>
StoredCount PrefsManager::Count(Key key, StoredCount::Encoding encoding, int defaultValue) {
    return {_preferences, _signedPreferences, EnumName(key), encoding, defaultValue};
}

// The revive price is the one count whose default is not 0. The largest integer makes a missing
// price too high to pay, where 0 would make the revive free.
PrefsManager::PrefsManager(const CoreInstallerSettings& coreSettings, engine::Preferences& preferences,
                           engine::SignedPreferences& signedPreferences)
    : _coreSettings(coreSettings),
      _preferences(preferences),
      _signedPreferences(signedPreferences),
      _tablets(Count(PrefsDataType::TabletsCount, Plain)),
      _panaceas(Count(PrefsDataType::PanaceasCount, Verified)),
      _flashers(Count(PrefsDataType::FlashersCount, Signed)),
      _playedGames(Count(PrefsDataType::GamesPlayedCount, Verified)),
      _endlessGames(Count(PrefsPlayerStatistcsType::EndlessGamesCount, Verified)),
      _levelsGames(Count(PrefsPlayerStatistcsType::LevelsGamesCount, Verified)),
      _bestScore(Count(PrefsDataType::Record, Plain)),
      _reanimationPrice(Count(PrefsDataType::ReanimationPrice, Verified, std::numeric_limits<int>::max())),
      _currentPanaceas(Count(PrefsDataType::CurrentPanaceasCount, Verified)),
      _rateUsNextTimestamp(Count(PrefsDataType::RateUsNextTimestamp, Plain)) {}

void PrefsManager::Initialize() {
    // The mark is written with `SetBool` but tested as the integer 1, so the two forms have to
    // stay compatible.
    if (_preferences.GetInt(FirstStartKey) != 1)
        _signedPreferences.SetBool(FirstStartKey, true);
}

// The vehicle is stored by name, so renumbering the enumeration does no harm, but a renamed
// vehicle falls back to the default one.
VehicleType PrefsManager::GetCurrentVehicle() const {
    const std::string name = _preferences.GetString(EnumName(PrefsDataType::CurrentVehicle));
    return engine::ParseEnum<VehicleType>(name).value_or(_coreSettings.DefaultVehicleType);
}

void PrefsManager::SetCurrentVehicle(VehicleType carType) {
    _signedPreferences.SetString(EnumName(PrefsDataType::CurrentVehicle), EnumName(carType));
}

// Not const, because the first call fills the cache. The returned reference follows later saves,
// but references to single vehicles and iterators do not survive them.
const VehiclesWallet& PrefsManager::GetPlayerVehicleWalletList() {
    if (!_wallet)
        _wallet = ProgressJson::ReadWallet(_preferences.GetString(EnumName(PrefsDataType::PlayerVehiclesWalletList)));
    return *_wallet;
}

void PrefsManager::SavePlayerVehicleWalletList(VehiclesWallet playerVehicleWalletList) {
    _wallet = std::move(playerVehicleWalletList);
    // Written from the cache, since the parameter has been moved from by now.
    _signedPreferences.SetString(EnumName(PrefsDataType::PlayerVehiclesWalletList), ProgressJson::Write(*_wallet));
}

// Parsed anew on each call, so callers that need the list often should hold on to the result.
std::vector<PlayerAchievementData> PrefsManager::GetPlayerAchievementsDataList() const {
    return ProgressJson::ReadAchievements(_preferences.GetString(EnumName(PrefsDataType::AchievementsData)));
}

void PrefsManager::SetAchievementsDataList(const std::vector<PlayerAchievementData>& achievementsDataList) {
    _preferences.SetString(EnumName(PrefsDataType::AchievementsData), ProgressJson::Write(achievementsDataList));
}

// Does not report whether anything could be read. The constructor of `PlayerLevelsData` passes
// itself in and then bounds the rows and `LevelId`, so this must not rely on a finished object.
void PrefsManager::LoadPlayerLevelsData(const engine::Preferences& preferences, PlayerLevelsData& levels) {
    ProgressJson::Read(preferences.GetString(EnumName(PrefsDataType::LevelsData)), levels);
}

void PrefsManager::SavePlayerLevelsData(engine::Preferences& preferences, const PlayerLevelsData& levels) {
    preferences.SetString(EnumName(PrefsDataType::LevelsData), ProgressJson::Write(levels));
}

TutorialStepType PrefsManager::GetTutorialStep() const {
    return ReadClamped(_preferences, PrefsDataType::TutorialStep, TutorialStepType::Complete);
}

// Stored as a number, unlike the vehicle: reordering the steps would change the meaning of
// progress already saved.
void PrefsManager::SetTutorialStep(TutorialStepType stepType) {
    _preferences.SetInt(EnumName(PrefsDataType::TutorialStep), static_cast<int>(stepType));
}

RateUsState PrefsManager::GetRateUsState() const {
    return ReadClamped(_preferences, PrefsDataType::RateUsState, RateUsState::NoThanks);
}

// Also stored by number, so the order of the states has to stay as it is.
void PrefsManager::SetRateUsState(RateUsState state) {
    _preferences.SetInt(EnumName(PrefsDataType::RateUsState), static_cast<int>(state));
}

float PrefsManager::GetMusicVolume() const {
    return ReadVolume(_preferences, PrefsDataType::MusicVolume);
}

// Stored as given; the range from 0 to 1 is enforced when the volume is read.
void PrefsManager::SetMusicVolume(float volume) {
    _preferences.SetFloat(EnumName(PrefsDataType::MusicVolume), volume);
}

float PrefsManager::GetSFXVolume() const {
    return ReadVolume(_preferences, PrefsDataType::SFXVolume);
}

void PrefsManager::SetSFXVolume(float volume) {
    _preferences.SetFloat(EnumName(PrefsDataType::SFXVolume), volume);
}

} // namespace game
