/*
 * Raises and lights a tab button when it is selected and reverses both when it is not. `Construct`
 * records the resting position that `SetSelected` measures from, so it has to run first, before
 * the button has been moved.
 */
#include "screens/menu/MainMenuContextButtonView.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {
namespace {

constexpr float SelectSeconds = 0.3f;

} // namespace

void MainMenuContextButtonView::Load(engine::Fields& fields) {
    fields.Require("BackgroundCanvasGroup", _backgroundCanvasGroup);
}

void MainMenuContextButtonView::Construct(engine::Container& container) {
    View::Construct(container);
    _initialPosition = engine::RectTransform::Of(Object()).AnchoredPosition();
}

void MainMenuContextButtonView::SetSelected(bool isSelected) {
    using engine::RectTransform;
    engine::Tweens& tweens = GetEngine().Tweens();
    const auto position = engine::ValueOf(RectTransform::Of(Object()), &RectTransform::AnchoredPosition,
                                          &RectTransform::SetAnchoredPosition);
    // Measured from the resting place and not the current one, so selecting twice does not add up:
    // from a resting y of 0 the target stays 15.
    const engine::Vec2 target = _initialPosition + engine::Vec2(0, isSelected ? ADD_SELECTED_POS_Y : 0);
    // Unscaled, so the change also plays while game time is stopped.
    _selectSequence.Replace(tweens.Sequence())
        .Join(tweens.Fade(*_backgroundCanvasGroup, isSelected ? 1 : 0, SelectSeconds).SetEase(engine::Ease::Linear))
        .Join(tweens.To(position, target, SelectSeconds).SetEase(engine::Ease::Linear))
        .SetUnscaled();
}

} // namespace game
