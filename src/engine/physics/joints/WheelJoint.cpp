/*
 * Makes a wheel joint whose spring and travel limits work along the connected body's y axis, as
 * that body is the joint's A.
 */
#include "engine/physics/joints/WheelJoint.h"

#include "engine/data/Fields.h"
#include "engine/physics/Box2D.h"

namespace engine {

void WheelJoint::Load(Fields& fields) {
    Joint::Load(fields);
    fields.Read("Stiffness", _stiffness);
    fields.Read("Damping", _damping);
    fields.Read("Travel", _travel);
}

b2Joint* WheelJoint::Create(const Ends& ends) const {
    b2WheelJointDef definition;
    definition.localAxisA = {0, 1};
    definition.stiffness = _stiffness;
    definition.damping = _damping;
    definition.enableLimit = true;
    // The absolute value keeps the lower limit below the upper one when Travel is negative.
    definition.lowerTranslation = -std::abs(_travel);
    definition.upperTranslation = std::abs(_travel);
    return Finish(definition, ends);
}

} // namespace engine
