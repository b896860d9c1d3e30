#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "world/obstacles/ObstacleType.h"

namespace engine {
class Clock;
class Tweens;
} // namespace engine

namespace game {

class CameraFraming;
class MainCameraView;
struct CoreStateData;
struct PlayerPositionData;
struct PlayerVelocityData;

/// Moves the main camera: after the vehicle while it drives, and by script when the run is won, lost or revived.
class CameraController final : public engine::LateTickable, public engine::Disposable {
public:
    /// Half the visible height at rest, in world units.
    static constexpr float CAMERA_ORTH_SIZE = 5;

    CameraController(engine::SignalBus& signalBus, MainCameraView& mainCameraView, const CameraFraming& framing,
                     const PlayerPositionData& positionData, const PlayerVelocityData& velocityData,
                     const CoreStateData& coreStateData, engine::Tweens& tweens, const engine::Clock& clock);

    void LateTick() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnAirChange(bool isAir);
    void OnBodyImpact(ObstacleType obstacleType);
    void Recentre();
    void FlyToHospital();
    /// Drops whatever it was doing and stands at rest at this x.
    void JumpTo(float x);
    engine::Tween TweenHeightToRest(float duration);
    engine::Tween TweenSizeToRest(float duration);

    MainCameraView& _view;
    const CameraFraming& _framing;
    const PlayerPositionData& _positionData;
    const PlayerVelocityData& _velocityData;
    const CoreStateData& _coreStateData;
    engine::Tweens& _tweens;
    const engine::Clock& _clock;
    engine::Subscriptions _subscriptions;

    /// This jump has lasted long enough to score, so its landing shakes.
    bool _isGotAir = false;
    engine::Tween _completeMoveSequence;
};

} // namespace game
