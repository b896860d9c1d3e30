/*
 * Builds a new fade sequence from the derived class's steps each time the object is enabled, and
 * deactivates the object when the sequence completes.
 */
#include "vehicle/highlights/VehicleHelperComponentView.h"

#include "engine/Engine.h"
#include "engine/render/effects/SpriteEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void VehicleHelperComponentView::Load(engine::Fields&) {
    _effect = &Object().RequireComponent<engine::SpriteEffect>();
}

void VehicleHelperComponentView::OnEnable() {
    View::OnEnable();
    // Starts from zero because a flash that was cut short leaves the alpha wherever its fade
    // stood.
    _effect->SetAlpha(0);
    engine::Tweens& tweens = GetEngine().Tweens();
    _sequence.Replace(tweens.Sequence()).OnComplete([this] { Object().SetActive(false); });
    for (const Step& step : Flash())
        _sequence.Append(tweens.Fade(*_effect, step.Alpha, step.Seconds).SetEase(engine::Ease::Linear));
}

void VehicleHelperComponentView::OnDisable() {
    View::OnDisable();
    _sequence.Kill();
}

} // namespace game
