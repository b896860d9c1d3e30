#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/container/Lifecycle.h"
#include "level/tutorial/TutorialStepType.h"
#include "progress/PlayerAchievementData.h"
#include "progress/prefs/StoredCount.h"
#include "progress/vehicles/PlayerVehicleData.h"
#include "services/rating/RateUsState.h"

namespace game {

class PlayerLevelsData;
struct CoreInstallerSettings;

/// The one gateway between the player's progress and the preferences.
///
/// Only the owned vehicles are cached. A stored value that is invalid falls back or is clamped when it is read; a
/// debit stops at 0 and a credit at the largest integer.
class PrefsManager final : public engine::Initializable {
public:
    PrefsManager(const CoreInstallerSettings& coreSettings, engine::Preferences& preferences,
                 engine::SignedPreferences& signedPreferences);

    /// Marks the preferences as set up.
    void Initialize() override;

    int GetTabletsCount() const { return _tablets.Get(); }
    void CreditTablets(int count) { _tablets.Add(count); }
    void DebitTablets(int count) { _tablets.Add(-count); }
    bool IsEnoughTablets(int price) const { return GetTabletsCount() >= price; }

    int GetPanaceasCount() const { return _panaceas.Get(); }
    void CreditPanaceas(int count) { _panaceas.Add(count); }
    void DebitPanaceas(int count) { _panaceas.Add(-count); }

    int GetFlashersCount() const { return _flashers.Get(); }
    void CreditFlashers(int count) { _flashers.Add(count); }
    void DebitFlashers(int count) { _flashers.Add(-count); }

    int GetPlayedGamesCount() const { return _playedGames.Get(); }
    void SetPlayedGamesCount(int count) { _playedGames.Set(count); }
    void IncreasePlayedGamesCount() { _playedGames.Add(1); }
    int GetEndlessGamesCount() const { return _endlessGames.Get(); }
    void IncreaseEndlessGamesCount() { _endlessGames.Add(1); }
    int GetLevelsGamesCount() const { return _levelsGames.Get(); }
    void IncreaseLevelsGamesCount() { _levelsGames.Add(1); }

    int GetBestScore() const { return _bestScore.Get(); }
    void SetBestScore(int record) { _bestScore.Set(record); }

    /// In tablets. A price that was tampered with reads as unaffordable.
    int GetReanimationPrice() const { return _reanimationPrice.Get(); }
    void SetReanimationPrice(int price) { _reanimationPrice.Set(price); }

    /// The panaceas of the current run.
    int GetCurrentPanaceasCount() const { return _currentPanaceas.Get(); }
    void SetCurrentPanaceas(int count) { _currentPanaceas.Set(count); }

    VehicleType GetCurrentVehicle() const;
    void SetCurrentVehicle(VehicleType carType);

    /// Always the same list object.
    const VehiclesWallet& GetPlayerVehicleWalletList();
    void SavePlayerVehicleWalletList(VehiclesWallet playerVehicleWalletList);

    std::vector<PlayerAchievementData> GetPlayerAchievementsDataList() const;
    void SetAchievementsDataList(const std::vector<PlayerAchievementData>& achievementsDataList);

    /// Static, because the level progress is read before any service exists.
    static void LoadPlayerLevelsData(const engine::Preferences& preferences, PlayerLevelsData& levels);
    static void SavePlayerLevelsData(engine::Preferences& preferences, const PlayerLevelsData& levels);

    TutorialStepType GetTutorialStep() const;
    void SetTutorialStep(TutorialStepType stepType);

    RateUsState GetRateUsState() const;
    void SetRateUsState(RateUsState state);
    /// Seconds since 1970 at which the rate-us dialog may show again.
    int GetRateUsStateNextTimestamp() const { return _rateUsNextTimestamp.Get(); }
    void SetRateUsStateNextTimestamp(int timestamp) { _rateUsNextTimestamp.Set(timestamp); }

    /// Volumes run from 0 to 1.
    float GetMusicVolume() const;
    void SetMusicVolume(float volume);
    float GetSFXVolume() const;
    void SetSFXVolume(float volume);

private:
    template <class Key>
    StoredCount Count(Key key, StoredCount::Encoding encoding, int defaultValue = 0);

    const CoreInstallerSettings& _coreSettings;
    engine::Preferences& _preferences;
    engine::SignedPreferences& _signedPreferences;
    StoredCount _tablets;
    StoredCount _panaceas;
    StoredCount _flashers;
    StoredCount _playedGames;
    StoredCount _endlessGames;
    StoredCount _levelsGames;
    StoredCount _bestScore;
    StoredCount _reanimationPrice;
    StoredCount _currentPanaceas;
    StoredCount _rateUsNextTimestamp;
    std::optional<VehiclesWallet> _wallet;
};

} // namespace game
