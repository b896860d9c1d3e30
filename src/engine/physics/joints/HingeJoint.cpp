#include "engine/physics/joints/HingeJoint.h"

#include "engine/physics/Box2D.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A light body that is caught between a heavy one and the ground is torn off further than the solver can mend.
constexpr float TornDistance = 0.3f;

} // namespace

void HingeJoint::Load(Fields& fields) {
    Joint::Load(fields);
    fields.Read("Limits", _limits);
    fields.Read("Friction", _friction);
    if (_limits && _limits->x > _limits->y)
        fields.Node().Fail("the lowest limit is above the highest");
    if (ConnectedBody())
        _restAngle = Transform().Angle() - ConnectedBody()->Transform().Angle();
}

b2Joint* HingeJoint::Create(const Ends& ends) const {
    // Angles never wrap, so the two bodies may be whole turns apart.
    const float angle = (ends.Own->GetAngle() - ends.Connected->GetAngle()) * RadiansToDegrees;
    const float wholeTurns = std::round((angle - _restAngle - MiddleOfLimits()) / 360) * 360;

    b2RevoluteJointDef definition;
    definition.referenceAngle = (_restAngle + wholeTurns) * DegreesToRadians;
    definition.enableLimit = _limits.has_value();
    definition.lowerAngle = _limits.value_or(Vec2(0)).x * DegreesToRadians;
    definition.upperAngle = _limits.value_or(Vec2(0)).y * DegreesToRadians;
    definition.enableMotor = _friction > 0;
    definition.maxMotorTorque = _friction;
    return Finish(definition, ends);
}

void HingeJoint::Maintain(b2Joint& joint) {
    const Vec2 opening = FromNative(joint.GetAnchorA() - joint.GetAnchorB());
    if (glm::length(opening) > TornDistance) {
        Body().SetPosition(Body().Position() + opening);
        Body().SetVelocity(ConnectedBody()->Velocity());
    }
    const float angle = static_cast<b2RevoluteJoint&>(joint).GetJointAngle() * RadiansToDegrees;
    if (_limits && std::abs(angle - MiddleOfLimits()) > 180)
        Withdraw();
}

} // namespace engine
