#pragma once

#include <optional>

#include "engine/physics/joints/Joint.h"

namespace engine {

/// Pins its body to the other and lets it turn. A hinge that is torn open puts its body back.
///
/// Data: Limits ([lowest, highest] degrees from the pose as loaded), Friction (the torque that resists turning).
class HingeJoint final : public Joint {
public:
    void Load(Fields& fields) override;

private:
    b2Joint* Create(const Ends& ends) const override;
    void Maintain(b2Joint& joint) override;
    float MiddleOfLimits() const { return _limits ? (_limits->x + _limits->y) / 2 : 0; }

    std::optional<Vec2> _limits;
    float _friction = 0;
    float _restAngle = 0; ///< Degrees from the connected body to its own.
};

} // namespace engine
