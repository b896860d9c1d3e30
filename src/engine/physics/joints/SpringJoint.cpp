/*
 * Makes a distance joint that acts as a spring, its stiffness and damping worked out from the
 * bodies' masses at that moment and kept until the joint is made anew.
 */
#include "engine/physics/joints/SpringJoint.h"

#include "engine/data/Fields.h"
#include "engine/physics/Box2D.h"

namespace engine {

void SpringJoint::Load(Fields& fields) {
    Joint::Load(fields);
    fields.Read("Distance", _distance);
    fields.Read("Frequency", _frequency);
    fields.Read("DampingRatio", _dampingRatio);
}

b2Joint* SpringJoint::Create(const Ends& ends) const {
    b2DistanceJointDef definition;
    definition.length = _distance;
    b2LinearStiffness(definition.stiffness, definition.damping, _frequency, _dampingRatio, ends.Connected, ends.Own);
    return Finish(definition, ends);
}

} // namespace engine
