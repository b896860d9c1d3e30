/*
 * Copies a rigid body's local pose, circle radius and angular drag into a plain value, and later
 * writes all but the radius back.
 */
#include "world/BodyData.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/CircleCollider.h"
#include "engine/scene/SceneObject.h"

namespace game {

BodyData BodyData::Of(engine::RigidBody& body) {
    // A body without a circle collider is accepted and gets a radius of 0.
    const auto* circle = body.Object().GetComponent<engine::CircleCollider>();
    return {.Position = body.Transform().LocalPosition(),
            .LocalEulers = body.Transform().LocalEulers(),
            .Radius = circle ? circle->Radius() : 0,
            .AngularDrag = body.AngularDrag()};
}

void BodyData::Restore(engine::RigidBody& body) const {
    body.Stop();
    body.SetAngularDrag(AngularDrag);
    body.Transform().SetLocalPosition(Position);
    body.Transform().SetLocalEulers(LocalEulers);
}

} // namespace game
