/*
 * Moves a rect transform between two configured anchored positions with one delayed tween, built
 * anew on each enable.
 */
#include "screens/appear/OnEnableRectTransformMoverView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {

void OnEnableRectTransformMoverView::Load(engine::Fields& fields) {
    OnEnableView::Load(fields);
    fields.Read("IsChangePositionOnEnable", _isChangePositionOnEnable);
    fields.Read("Ease", _ease);
    fields.Read("PositionOnEnable", _positionOnEnable);
    fields.Read("TargetPosition", _targetPosition);
    fields.Read("DurationMove", _durationMove);
    fields.Read("StartAnimationDelay", _startAnimationDelay);
}

engine::Tween OnEnableRectTransformMoverView::Appear(engine::Tweens& tweens) {
    auto& rect = engine::RectTransform::Of(Object());
    // `rect` is itself a reference, so the tween can go on calling this after `Appear` returns.
    const auto place = [&rect](engine::Vec2 position) { rect.SetAnchoredPosition(position); };
    if (_isChangePositionOnEnable)
        place(_positionOnEnable);
    // Starts from the configured position, not from the current one: with the flag off, the
    // element jumps to `_positionOnEnable` when the delay is over.
    return tweens.FromTo(_positionOnEnable, _targetPosition, _durationMove, place)
        .SetEase(_ease)
        .SetDelay(_startAnimationDelay)
        .SetUnscaled();
}

} // namespace game
