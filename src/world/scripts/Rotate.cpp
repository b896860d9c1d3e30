/*
 * Adds the speed times the frame time to the local Euler angles in each update, so the turning
 * does not depend on the frame rate.
 */
#include "world/scripts/Rotate.h"

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Rotate::Load(engine::Fields& fields) {
    fields.Read("RotationSpeed", _rotationSpeed);
}

void Rotate::Update() {
    Transform().SetLocalEulers(Transform().LocalEulers() + _rotationSpeed * GetEngine().Clock().DeltaTime());
}

} // namespace game
