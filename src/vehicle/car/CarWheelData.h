#pragma once

#include "engine/base/Math.h"

namespace engine {
class RigidBody;
}

namespace game {

/// One driven wheel: its view writes how it stands on the ground, and the drive reads that.
struct CarWheelData {
    engine::RigidBody* WheelRB = nullptr;
    float ColliderRadius = 0;
    bool IsGrounded = false;
    /// The ground's direction under the wheel, forwards and of unit length; zero in the air.
    engine::Vec2 VectorForce{0};
    /// A measure of how fast it rolled in the last step, positive forwards.
    float CurWheelTorque = 0;
    /// Extra push that it carries from the air into its next contact.
    float WheelStoredForce = 0;
};

} // namespace game
