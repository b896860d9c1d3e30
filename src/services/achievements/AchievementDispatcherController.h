#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "services/achievements/AchievementEventType.h"

namespace game {

class GameCountersData;
class PlayerData;
struct CoreStateData;
struct SignalCoreBuyVehicleSuccess;
enum class ItemType;
enum class ObstacleType;
enum class PlayerPartType;

/// Turns what happens in runs and in the garage into achievement events.
class AchievementDispatcherController final : public engine::Initializable, public engine::Disposable {
public:
    AchievementDispatcherController(engine::SignalBus& signalBus, const CoreStateData& coreStateData,
                                    const PlayerData& playerData, const GameCountersData& countersData);

    /// Nothing to do, but the role has it made, and so subscribed, before the services that only dispose.
    void Initialize() override {}
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnGameOver();
    void OnImpactObstacle(ObstacleType obstacle, PlayerPartType part);
    void OnImpactItem(ItemType item);
    void OnBuyVehicle(const SignalCoreBuyVehicleSuccess& signal);
    void Count(AchievementEventType event, int count = 1);

    engine::SignalBus& _signalBus;
    const CoreStateData& _coreStateData;
    const PlayerData& _playerData;
    const GameCountersData& _countersData;
    engine::Subscriptions _subscriptions;
};

} // namespace game
