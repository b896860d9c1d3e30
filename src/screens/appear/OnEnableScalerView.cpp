/*
 * Builds a scale entrance in one of three forms: a plain tween to the target, a single punch, or a
 * punch that repeats. The repeating one never ends by itself, so disabling the object kills the
 * tween and restores the starting scale.
 */
#include "screens/appear/OnEnableScalerView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float LoopDelay = 0.5f;
constexpr engine::Swing OneSwing{.Vibrato = 1, .Elasticity = 1};

} // namespace

void OnEnableScalerView::Load(engine::Fields& fields) {
    OnEnableView::Load(fields);
    fields.Read("Ease", _ease);
    ReadScale(fields, "StartScale", _startScale);
    ReadScale(fields, "TargetScale", _targetScale);
    fields.Read("IsPunchScale", _isPunchScale);
    fields.Read("IsLoop", _isLoop);
    fields.Read("StartDelay", _startDelay);
    fields.Read("ScaleDuration", _scaleDuration);
}

engine::Tween OnEnableScalerView::Appear(engine::Tweens& tweens) {
    Transform().SetLocalScale(_startScale);
    engine::Tween tween = _isLoop || _isPunchScale
                              ? tweens.PunchScale(Transform(), _targetScale, _scaleDuration, OneSwing)
                              : tweens.Scale(Transform(), _targetScale, _scaleDuration);
    // A loop uses the punch whatever `_isPunchScale` says, and takes neither `_ease` nor
    // `_startDelay`: its delay is `LoopDelay`.
    if (_isLoop)
        return tween.SetLoops(engine::Tween::Forever).SetDelay(LoopDelay).SetUnscaled();
    return tween.SetEase(_ease).SetDelay(_startDelay).SetUnscaled();
}

void OnEnableScalerView::OnDisable() {
    OnEnableView::OnDisable();
    // Killed before the reset, so that no later step of the tween overwrites the starting scale.
    StopAnimation();
    Transform().SetLocalScale(_startScale);
}

} // namespace game
