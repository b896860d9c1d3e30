#pragma once

#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/render/Ramp.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "level/camera/CameraView.h"
#include "world/obstacles/ObstacleType.h"

namespace engine {
class Tweens;
} // namespace engine

namespace game {

struct GameControllerSettings;

/// The camera whose plain colour is the sky. It flashes at a heavy hit and swims through colours after a syringe.
class BackgroundCameraView final : public CameraView, public engine::Disposable {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnImpactObstacle(ObstacleType obstacleType);
    void PlaySyringeGradient();
    void PlayDoubleFlash();
    /// Replaces the running sequence by an empty one that leaves the sky as it found it, however it ends.
    engine::Tween NewColorSequence();
    engine::Tween TweenColor(engine::Color color, float duration);

    engine::Injected<engine::Tweens> _tweens;
    engine::Injected<GameControllerSettings> _settings;
    engine::Subscriptions _subscriptions;
    engine::Gradient _syringeImpactGradient;
    engine::Color _initColor;
    engine::Tween _cameraColorSequence;
};

} // namespace game
