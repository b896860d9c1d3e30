/*
 * Feeds its object's required RigidBody one force per fixed step: the world force plus the
 * relative one turned by the body's rotation.
 */
#include "engine/physics/SteadyForce.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SteadyForce::Load(Fields& fields) {
    fields.Read("Force", Force);
    fields.Read("RelativeForce", RelativeForce);
    _body = &Object().RequireComponent<RigidBody>();
}

void SteadyForce::FixedUpdate() {
    _body->AddForce(Force + Rotated(RelativeForce, _body->Rotation()));
}

} // namespace engine
