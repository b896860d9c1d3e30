/*
 * Builds a fade of the object's canvas group from the values that `Load` has read. The base class
 * asks for a new one on each enable.
 */
#include "screens/appear/OnEnableCanvasGroupAlphaView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void OnEnableCanvasGroupAlphaView::Load(engine::Fields& fields) {
    OnEnableView::Load(fields);
    fields.Read("Ease", _ease);
    fields.Read("AlphaOnEnable", _alphaOnEnable);
    fields.Read("AlphaTarget", _alphaTarget);
    fields.Read("StartDelayDuration", _startDelayDuration);
    fields.Read("IsFadeOut", _isFadeOut);
    fields.Read("DurationStartAlpha", _durationStartAlpha);
    fields.Read("DurationFadeOut", _durationFadeOut);
    fields.Read("DurationShow", _durationShow);
}

engine::Tween OnEnableCanvasGroupAlphaView::Appear(engine::Tweens& tweens) {
    auto& group = engine::CanvasGroup::Of(Object());
    // Set at once and not by the sequence, so the element has this alpha during the start delay.
    group.SetAlpha(_alphaOnEnable);
    engine::Tween sequence = tweens.Sequence().SetUnscaled();
    sequence.Insert(_startDelayDuration, tweens.Fade(group, _alphaTarget, _durationStartAlpha).SetEase(_ease));
    // Appended parts follow the first fade. With the default durations and no delay it ends at 0.3
    // s, the hold lasts 2 * 1 s, and the fade back runs from 2.3 s to 2.8 s.
    if (_isFadeOut)
        sequence.AppendInterval(2 * _durationShow)
            .Append(tweens.Fade(group, _alphaOnEnable, _durationFadeOut).SetEase(_ease));
    return sequence;
}

} // namespace game
