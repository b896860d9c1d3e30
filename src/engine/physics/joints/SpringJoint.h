#pragma once

#include "engine/physics/joints/Joint.h"

namespace engine {

/// Pulls the two anchors towards a distance from each other.
///
/// Data: Distance, Frequency (swings a second), DampingRatio (1 comes to rest without a swing).
class SpringJoint final : public Joint {
public:
    void Load(Fields& fields) override;

private:
    b2Joint* Create(const Ends& ends) const override;

    float _distance = 0;
    float _frequency = 2;
    float _dampingRatio = 0.5f;
};

} // namespace engine
