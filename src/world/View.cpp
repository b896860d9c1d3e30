/*
 * Holds the single shrink tween of a view and kills it when the view is switched off.
 */
#include "world/View.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float ViewScaleDownSeconds = 0.5f;

} // namespace

void View::OnDisable() {
    KillScaleDownTween();
    _isActive = false;
}

void View::StartScaleDownTween(engine::Tween::Callback onComplete, float duration) {
    if (_scaleDownTween)
        return;
    _scaleDownTween = GetEngine().Tweens().Scale(Transform(), 0.0f, duration);
    _scaleDownTween.SetEase(engine::Ease::Linear).SetUnscaled().OnComplete(std::move(onComplete));
}

// The qualified call bypasses overrides of `StartScaleDownTween`, so the view's own transform
// shrinks here even if a subclass shrinks something else.
void View::StartScaleDownViewTween(engine::Tween::Callback onComplete, float) {
    View::StartScaleDownTween(std::move(onComplete), ViewScaleDownSeconds);
}

} // namespace game
