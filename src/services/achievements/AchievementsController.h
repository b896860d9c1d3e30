#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "services/achievements/AchievementCatalogue.h"
#include "services/achievements/IAchievementEntity.h"

namespace game {

class AchievementEntityPool;
class PlayerData;
struct AchievementsControllerSettings;
struct SignalCoreAchievement;

/// Counts achievement events, announces levels that can be claimed, and performs the claims.
///
/// An event is named by its `AchievementEventType`. The figures are those of `IAchievementEntity`; a query for an
/// event without rows logs an error and gives 0, false or an empty text.
class AchievementsController final : public engine::Initializable, public engine::Disposable {
public:
    using Settings = AchievementsControllerSettings;
    using Entities = std::vector<IAchievementEntity*>;

    AchievementsController(engine::SignalBus& signalBus, PlayerData& playerData, const Settings& settings,
                           AchievementEntityPool& pool, engine::Log& log);

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    /// One entity for each event; sorted, the claimable come first, then the richest rewards. The list and its
    /// entities are valid until the next call of this or of `GetAchievement`, which any counted event makes.
    const Entities& GetAchievements(bool isSort);
    IAchievementEntity* GetAchievement(std::string_view eventName);

    /// Every level of every event counts once.
    int GetMaxAchievementsCount() const { return static_cast<int>(_catalogue.Rows().size()); }
    int GetCompletedAchievementsCount() const;

    int GetCurrentProgress(std::string_view eventName) const;
    int GetNextLevelProgress(std::string_view eventName) const;
    int GetMaxLevel(std::string_view eventName) const { return _catalogue.MaxLevel(eventName); }
    int GetCurrentLevel(std::string_view eventName) const;
    std::string GetName(std::string_view eventName) const;
    std::string GetDescription(std::string_view eventName) const;
    std::string GetAchievementId(std::string_view eventName) const;
    int GetPriority(std::string_view eventName) const;
    int GetRewardTablets(std::string_view eventName) const;
    int GetRewardPanacea(std::string_view eventName) const;
    bool IsTakeReward(std::string_view eventName) const;
    bool IsDone(std::string_view eventName) const;

    /// The configured row, or null. The level is clamped to those of the event.
    const AchievementData* GetStaticAchievementData(std::string_view eventName, int level) const;

private:
    void OnMainDataLoaded();
    void OnAchievement(const SignalCoreAchievement& signal);
    void NotifyAchievementCompleted(std::string_view eventName);
    void AwardAchievement(std::string_view eventName);

    const AchievementData* ClaimedRow(std::string_view eventName) const;
    const AchievementData* NextRow(std::string_view eventName) const;
    /// Passes a row on, with an error in the log when it is missing.
    template <class Row>
    const Row* Expect(const Row* row, std::string_view query, std::string_view rowName,
                      std::string_view eventName) const;

    engine::SignalBus& _signalBus;
    PlayerData& _playerData;
    AchievementEntityPool& _pool;
    engine::Log& _log;
    AchievementCatalogue _catalogue;
    Entities _achievementsEntityBufferList;
    engine::Subscriptions _subscriptions;
};

} // namespace game
