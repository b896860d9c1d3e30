#pragma once

#include "engine/base/Math.h"

namespace engine {
class RigidBody;
}

namespace game {

/// The rest pose of a rigid body, noted when its view wakes and put back when the view is used again.
struct BodyData {
    /// Local position.
    engine::Vec3 Position{};
    /// Degrees.
    engine::Vec3 LocalEulers{};
    /// The radius of the circle collider, for a wheel.
    float Radius = 0;
    float AngularDrag = 0;

    static BodyData Of(engine::RigidBody& body);
    /// Stops the body and gives it this pose and drag.
    void Restore(engine::RigidBody& body) const;
};

} // namespace game
