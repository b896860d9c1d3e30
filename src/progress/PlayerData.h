#pragma once

#include <string_view>
#include <vector>

#include "progress/PlayerAchievementData.h"
#include "progress/prefs/PrefsManager.h"
#include "services/achievements/AchievementEventType.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

class AdvertisementController;
struct AchievementData;

/// The player, as every part of the game sees them. Stored values come from the preferences at each access.
///
/// Only `PlayerDataController` changes the balances, health, vehicles, best score and revive price, and only
/// `AchievementsController` the achievements.
class PlayerData final {
public:
    static constexpr float MAX_HP_VALUE = 1;
    static constexpr float CRITICAL_HP_VALUE = 0.3f;

    PlayerData(PrefsManager& prefsManager, const AdvertisementController& advertisementController, engine::Log& log);

    /// The patient's health, from 0 to `MAX_HP_VALUE`; never stored.
    float Hp() const { return _hp; }
    void SetHp(float hp) { _hp = hp; }
    bool IsCriticalHp() const { return _hp <= CRITICAL_HP_VALUE; }

    VehicleType CurrentVehicleType() const { return _prefsManager.GetCurrentVehicle(); }
    void SetCurrentVehicleType(VehicleType vehicleType) { _prefsManager.SetCurrentVehicle(vehicleType); }
    const VehiclesWallet& VehiclesWalletList() const { return _prefsManager.GetPlayerVehicleWalletList(); }
    bool IsVehicleLocked(VehicleType vehicleType) const { return !Holds(VehiclesWalletList(), vehicleType); }

    int TabletsCount() const { return _prefsManager.GetTabletsCount(); }
    bool IsEnoughTablets(int tabletsCount) const { return _prefsManager.IsEnoughTablets(tabletsCount); }
    void CreditTablets(int count) { _prefsManager.CreditTablets(count); }
    void DebitTablets(int count) { _prefsManager.DebitTablets(count); }
    int PanaceasCount() const { return _prefsManager.GetPanaceasCount(); }
    void CreditPanaceas(int count) { _prefsManager.CreditPanaceas(count); }
    void DebitPanaceas(int count) { _prefsManager.DebitPanaceas(count); }
    int FlashersCount() const { return _prefsManager.GetFlashersCount(); }
    void CreditFlashers(int count) { _prefsManager.CreditFlashers(count); }
    void DebitFlashers(int count) { _prefsManager.DebitFlashers(count); }

    /// The best score of an endless run.
    int BestScore() const { return _prefsManager.GetBestScore(); }
    void SetBestScore(int score) { _prefsManager.SetBestScore(score); }

    /// The runs started, of either kind.
    int PlayedGamesCount() const { return _prefsManager.GetPlayedGamesCount(); }
    void SetPlayedGamesCount(int count) { _prefsManager.SetPlayedGamesCount(count); }
    void IncreasePlayedGamesCount() { _prefsManager.IncreasePlayedGamesCount(); }
    int EndlessGamesCount() const { return _prefsManager.GetEndlessGamesCount(); }
    void IncreaseEndlessGamesCount() { _prefsManager.IncreaseEndlessGamesCount(); }
    int LevelsGamesCount() const { return _prefsManager.GetLevelsGamesCount(); }
    void IncreaseLevelsGamesCount() { _prefsManager.IncreaseLevelsGamesCount(); }

    /// What a revive costs now; 0 until the run's first game-over preparation.
    int CurrentReanimationTabletsPrice() const { return _prefsManager.GetReanimationPrice(); }
    void SetCurrentReanimationTabletsPrice(int price) { _prefsManager.SetReanimationPrice(price); }
    /// Whether a revive can be paid for, with tablets or with a rewarded video.
    bool IsShowReanimation() const;

    // Every change of the achievements is stored at once.
    const std::vector<PlayerAchievementData>& AchievementDataList() const { return _achievementDataList; }
    void SetAchievementDataList(std::vector<PlayerAchievementData> achievements);
    void AddAchievement(std::string_view eventName, int addValue, int addLevel);
    /// Null, with an error in the log, when the event has no row. Valid until a row is added or the list is replaced.
    PlayerAchievementData* GetAchievementData(std::string_view eventName);
    /// 0 when the event has no row.
    int GetAchievementLevel(std::string_view eventName) const;
    void SetAchievementLevel(PlayerAchievementData& achievementData, int level);
    /// Marks this configured level as claimed.
    void AwardAchievement(const AchievementData& achievementStaticData);
    /// A counter adds `count` up; any other event keeps its best `count`.
    void IncreaseAchievementEventCount(AchievementEventType eventId, int count, bool isCounter);
    void SaveAchievments() { _prefsManager.SetAchievementsDataList(_achievementDataList); }

    /// The vehicle is airborne; never stored.
    bool IsAir = false;

private:
    PrefsManager& _prefsManager;
    const AdvertisementController& _advertisementController;
    engine::Log& _log;
    float _hp = 0;
    std::vector<PlayerAchievementData> _achievementDataList;
};

} // namespace game
