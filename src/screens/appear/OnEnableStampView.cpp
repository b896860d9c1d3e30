/*
 * Builds one sequence of a scale change and a canvas group fade, anew on each enable.
 */
#include "screens/appear/OnEnableStampView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void OnEnableStampView::Load(engine::Fields& fields) {
    OnEnableView::Load(fields);
    fields.Read("Ease", _ease);
    ReadScale(fields, "ScaleOnEnable", _scaleOnEnable);
    ReadScale(fields, "ScaleTarget", _scaleTarget);
    fields.Read("ScaleDuration", _scaleDuration);
    fields.Read("StartScaleDelay", _startScaleDelay);
}

engine::Tween OnEnableStampView::Appear(engine::Tweens& tweens) {
    Transform().SetLocalScale(_scaleOnEnable);
    engine::Tween sequence = tweens.Sequence();
    sequence.Insert(_startScaleDelay, tweens.Scale(Transform(), _scaleTarget, _scaleDuration).SetEase(_ease));
    // The fade waits twice the scale's delay. With a delay of 0.5 s and a duration of 1 s, the
    // scale runs from 0.5 s to 1.5 s and the fade from 1 s to 2.2 s.
    InsertFadeIn(sequence, 2 * _startScaleDelay, FadeShare * _scaleDuration);
    return sequence;
}

} // namespace game
