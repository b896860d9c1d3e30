/*
 * Hands the concrete body, force, guard, collider and joint classes to the registry, grouped by
 * kind. A new physics component has to be listed here, and its header included, before scene data
 * can name it.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/LiftGuard.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SteadyForce.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CircleCollider.h"
#include "engine/physics/colliders/PathCollider.h"
#include "engine/physics/joints/HingeJoint.h"
#include "engine/physics/joints/SpringJoint.h"
#include "engine/physics/joints/WheelJoint.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void AddPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<RigidBody, SteadyForce, LiftGuard>();
    registry.Add<CircleCollider, BoxCollider, PolygonCollider, OutlineCollider, EdgeCollider>();
    registry.Add<HingeJoint, WheelJoint, SpringJoint>();
}

} // namespace engine
