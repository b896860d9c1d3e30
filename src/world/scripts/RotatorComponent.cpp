/*
 * Adds the speed times the frame time to the local angle in each update; at the default of 1 a
 * full turn takes 360 seconds.
 */
#include "world/scripts/RotatorComponent.h"

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"

namespace game {

void RotatorComponent::Load(engine::Fields& fields) {
    fields.Read("RotateSpeed", _rotateSpeed);
}

void RotatorComponent::Update() {
    Transform().SetLocalAngle(Transform().LocalAngle() + _rotateSpeed * GetEngine().Clock().DeltaTime());
}

} // namespace game
