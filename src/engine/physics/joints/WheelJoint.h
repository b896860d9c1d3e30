#pragma once

#include "engine/physics/joints/Joint.h"

namespace engine {

/// Lets its body spin freely and ride on a spring along the other's y axis.
///
/// Data: Stiffness (force per unit), Damping (force per unit/s), Travel (units either way).
class WheelJoint final : public Joint {
public:
    void Load(Fields& fields) override;

private:
    b2Joint* Create(const Ends& ends) const override;

    float _stiffness = 2000;
    float _damping = 180;
    float _travel = 0.12f;
};

} // namespace engine
