#pragma once

#include <memory>
#include <vector>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "vehicle/speed/PlayerSpeedStatus.h"

namespace engine {
class Clock;
class Log;
} // namespace engine

namespace game {

class GameComplexityState;
struct CoreStateData;
struct PlayerControllerSettings;
struct PlayerFlasherStateData;
struct PlayerSpeedData;

/// Decides how fast the vehicle drives: (the stage's base speed + the speed bonuses) × a drive factor, which falls
/// to 0 while the wheels stay off the road.
class PlayerSpeedController final : public engine::Tickable, public engine::Disposable {
public:
    PlayerSpeedController(engine::SignalBus& signalBus, const PlayerControllerSettings& settings,
                          const CoreStateData& coreState, PlayerSpeedData& speedData,
                          const PlayerFlasherStateData& flasherState, engine::Tweens& tweens,
                          const engine::Clock& clock, engine::Log& log);

    void Tick() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    /// Seconds in which the base speed reaches that of a new stage.
    static constexpr float BASE_MOVE_SPEED_CHANGE_TIME = 3;

    void OnStageChange(const GameComplexityState& stage);
    void OnWheelsCollideRoad(bool isWheelsCollideRoad);
    void SetBaseMoveSpeed(float speed, float time);
    void Drive();
    void Stop();

    void SetActiveRoadSpeedBoostAreaEffect(bool isActive);
    void AddSpeedStatus(PlayerSpeedStatusType type);
    void RemoveSpeedStatus(PlayerSpeedStatusType type);
    void ClearAllStatuses();
    PlayerSpeedStatus* FindSpeedStatus(PlayerSpeedStatusType type) const;
    /// Also lets the bonuses grow.
    float GetAllSpeedStatusesSum();

    const PlayerControllerSettings& _settings;
    const CoreStateData& _coreState;
    PlayerSpeedData& _speedData;
    const PlayerFlasherStateData& _flasherState;
    engine::Tweens& _tweens;
    const engine::Clock& _clock;
    engine::Log& _log;

    float _baseMoveSpeed = 0;
    float _currentMoveSpeedFactor = 1;
    /// At most one of each type.
    std::vector<std::unique_ptr<PlayerSpeedStatus>> _carSpeedStatusesList;
    engine::Tween _baseSpeedTween;
    engine::Tween _moveSpeedFactorTween;
    engine::Tween _wheelsCollideStopDelay;
    engine::Subscriptions _subscriptions;
};

} // namespace game
