#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "vehicle/health/DrainPlayerHpState.h"
#include "world/obstacles/ObstacleType.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

struct CoreStateData;
struct DrainPlayerHpData;
struct GameControllerSettings;

/// Turns harm into drain states, and writes what they take in each frame into `DrainPlayerHpData`.
/// Every change of the set of states is announced with `SignalCoreSetDrainPlayerHp`.
class PlayerHpDrainStateController final : public engine::Tickable, public engine::Disposable {
public:
    PlayerHpDrainStateController(engine::SignalBus& signalBus, DrainPlayerHpData& drainData,
                                 const CoreStateData& coreState, const GameControllerSettings& settings,
                                 const engine::Clock& clock, engine::Log& log);

    void Tick() override;
    void Dispose() override { _subscriptions.Clear(); }

    bool IsDrainHp() const { return !_drainHpStates.empty(); }
    /// A state that is not stackable is refused while one of its type runs. The first state waits for the death hand.
    void AddDrainHp(std::unique_ptr<DrainPlayerHpState> drainHpState, bool isStackable);
    void RemoveDrainHpState(DrainPlayerHpType drainHpType);
    void ClearDrainHpStates();

private:
    void OnBodyHit(ObstacleType obstacleType);
    void OnCriticalHp(bool isCritical);
    /// Also spends the budgets, and removes the states that have run out.
    float CalculateDrainHpDamageSum();
    bool HasDrainHpState(DrainPlayerHpType drainHpType) const;
    void RemoveDrainHpState(const DrainPlayerHpState& state);
    void FireRemoved(DrainPlayerHpType drainHpType);
    void FireDrainPlayerHp(bool isAddDrain, DrainPlayerHpType drainPlayerHpType, std::optional<bool> isStartDrain);

    engine::SignalBus& _signalBus;
    DrainPlayerHpData& _drainData;
    const CoreStateData& _coreState;
    const GameControllerSettings& _settings;
    const engine::Clock& _clock;
    engine::Log& _log;
    std::vector<std::unique_ptr<DrainPlayerHpState>> _drainHpStates;
    /// A stall drains only once the vehicle has left the hospital behind.
    bool _isHpStationInvisible = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
