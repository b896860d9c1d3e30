/*
 * Turns hits and run signals into changes of the camera's background colour. The syringe's
 * gradient and the double flash share one sequence handle, so one effect at a time drives the
 * colour. Killing that sequence puts the resting colour back, which is why game over and revive
 * need nothing more than a kill. Load has to run before Construct, which already uses the camera
 * found there.
 */
#include "level/camera/BackgroundCameraView.h"

#include "core/signals/ContactSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/container/Container.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "level/GameControllerSettings.h"
#include "level/camera/HeavyHit.h"
#include "world/obstacles/ObstacleView.h"

namespace game {
namespace {

constexpr engine::Color Black{0, 0, 0};

// Seconds.
constexpr float GradientFade = 0.3f;
constexpr float FlashRise = 0.03f;
constexpr float FirstFlashFall = 0.05f;
constexpr float SecondFlashFall = 0.1f;

} // namespace

void BackgroundCameraView::Load(engine::Fields& fields) {
    CameraView::Load(fields);
    fields.Require("SyringeImpactGradient", _syringeImpactGradient);
}

void BackgroundCameraView::Construct(engine::Container& container) {
    container.Inject(_tweens, _settings);
    container.Lifecycle().AddDisposable(*this);
    // Read before the handlers are added, so no effect of this view can have tinted it yet.
    _initColor = Camera().BackgroundColor();

    auto& signalBus = container.Resolve<engine::SignalBus>();
    _subscriptions.Add<SignalGamePlayerImpactObstacle>(signalBus, [this](const auto& hit) {
        if (hit.PlayerPartType != PlayerPartType::Flasher)
            OnImpactObstacle(hit.ObstacleView->ObstacleType());
    });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { _cameraColorSequence.Kill(); });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, [this] { _cameraColorSequence.Kill(); });
}

void BackgroundCameraView::OnImpactObstacle(ObstacleType obstacleType) {
    // A syringe replaces whatever effect is running. A heavy hit is ignored while a sequence runs,
    // so it neither cuts the gradient short nor restarts a flash.
    if (obstacleType == ObstacleType::Syringe)
        PlaySyringeGradient();
    else if (IsHeavyHit(obstacleType) && !_cameraColorSequence)
        PlayDoubleFlash();
}

void BackgroundCameraView::PlaySyringeGradient() {
    const auto show = [this](float time) { Camera().SetBackgroundColor(_syringeImpactGradient.Evaluate(time)); };
    // Fades to the gradient's first colour, walks through the gradient and fades back: 0.3 + 3 +
    // 0.3 = 3.6 seconds with the default syringe time. The linear ease keeps the place in the
    // gradient in step with the time passed.
    NewColorSequence()
        .Append(TweenColor(_syringeImpactGradient.Evaluate(0), GradientFade))
        .Append(_tweens->FromTo(0.0f, 1, _settings->SyringeInverseDuration, show).SetEase(engine::Ease::Linear))
        .Append(TweenColor(_initColor, GradientFade));
}

void BackgroundCameraView::PlayDoubleFlash() {
    // Two dark blinks, the second with the slower recovery: 0.03 + 0.05 + 0.03 + 0.1 = 0.21
    // seconds.
    NewColorSequence()
        .Append(TweenColor(Black, FlashRise))
        .Append(TweenColor(_initColor, FirstFlashFall))
        .Append(TweenColor(Black, FlashRise))
        .Append(TweenColor(_initColor, SecondFlashFall));
}

engine::Tween BackgroundCameraView::NewColorSequence() {
    // The reset hangs on the kill, since a sequence stopped halfway through a flash would
    // otherwise leave the sky dark.
    return _cameraColorSequence.Replace(_tweens->Sequence()).OnKill([this] {
        Camera().SetBackgroundColor(_initColor);
    });
}

engine::Tween BackgroundCameraView::TweenColor(engine::Color color, float duration) {
    const auto sky = engine::ValueOf(Camera(), &engine::Camera::BackgroundColor, &engine::Camera::SetBackgroundColor);
    return _tweens->To(sky, color, duration);
}

} // namespace game
