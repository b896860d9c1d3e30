/*
 * Runs the part that the entrances share: enabling gets an animation from the subclass through
 * `Appear`, keeps it in place of the previous one and raises the shield, if there is one, until it
 * completes.
 */
#include "screens/appear/OnEnableView.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void OnEnableView::Load(engine::Fields& fields) {
    fields.Read("IsCanDisableComponent", _isCanDisableComponent);
    fields.Read("Shield", _shield);
}

void OnEnableView::ReadScale(engine::Fields& fields, std::string_view name, engine::Vec3& scale) {
    // A missing field leaves `scale` at the caller's default. The number 0.4 gives 0.4 on all
    // three axes.
    const auto field = fields.Take(name);
    if (field && field->IsNumber())
        scale = engine::Vec3(field->As<float>());
    else if (field)
        ReadValue(*field, scale);
}

void OnEnableView::OnEnable() {
    View::OnEnable();
    _animation.Replace(Appear(GetEngine().Tweens())).SetTarget(*this);
    if (!_shield)
        return;
    _shield->SetActive(true);
    _animation.OnComplete([this] { _shield->SetActive(false); });
}

void OnEnableView::InsertFadeIn(engine::Tween sequence, float time, float duration) const {
    auto* group = Object().GetComponent<engine::CanvasGroup>();
    if (!group)
        return;
    // Cleared at once, so the element stays invisible until the fade begins at `time`.
    group->SetAlpha(0);
    sequence.Insert(time, GetEngine().Tweens().Fade(*group, 1, duration).SetEase(engine::Ease::InQuart));
}

} // namespace game
