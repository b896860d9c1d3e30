/*
 * Plays a window's opening and closing as a joined scale and fade in unscaled time. The shield is
 * up for the whole animation and comes down once the window has opened. Opened and Closed are
 * raised at the end, and MainUIModaleContextController waits for them to update its flags.
 */
#include "screens/windows/ModaleWindowView.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {
namespace {

constexpr float ClosedScale = 0.5f;
constexpr float OpeningAlpha = 0.5f;
constexpr float ScaleDuration = 0.4f;
constexpr float FadeDuration = 0.3f;

} // namespace

void ModaleWindowView::Load(engine::Fields& fields) {
    fields.Require("Shield", _shield);
}

void ModaleWindowView::SetActive(bool isActive) {
    if (isActive)
        Object().SetActive(true);
    _shield->SetActive(true);

    engine::Tweens& tweens = GetEngine().Tweens();
    engine::CanvasGroup& group = engine::CanvasGroup::Of(Object());
    _sequence.Replace(tweens.Sequence()).SetUnscaled();
    // Start values are set outright, so a reversed animation begins from a fixed end: 0.5 to 1
    // when opening, 1 to 0.5 when closing.
    Transform().SetLocalScale(isActive ? ClosedScale : 1);
    group.SetAlpha(isActive ? OpeningAlpha : 1);
    _sequence.Join(
        tweens.Scale(Transform(), isActive ? 1 : ClosedScale, ScaleDuration).SetEase(engine::Ease::InOutBack));
    _sequence.Join(tweens.Fade(group, isActive ? 1 : 0, FadeDuration).SetEase(engine::Ease::Linear));
    if (isActive) {
        _sequence.OnComplete([this] {
            _shield->SetActive(false);
            Opened.Raise();
        });
    } else {
        _sequence.OnComplete([this] {
            // The object must stay active until now, or the closing would not be seen.
            Object().SetActive(false);
            Closed.Raise();
        });
    }
}

} // namespace game
