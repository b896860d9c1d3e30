/*
 * Builds one endless tween of a full turn in Awake and leaves it paused until the component is
 * enabled. Linear easing keeps the speed even from one loop to the next.
 */
#include "world/scripts/RotatorView.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void RotatorView::Load(engine::Fields& fields) {
    fields.Read("RotateDuration", _rotateDuration);
}

void RotatorView::Awake() {
    constexpr engine::Vec3 fullTurn{0, 0, 360};
    _rotation = GetEngine().Tweens().Rotate(Transform(), fullTurn, _rotateDuration);
    _rotation.SetEase(engine::Ease::Linear).SetLoops(engine::Tween::Forever).Pause();
}

} // namespace game
