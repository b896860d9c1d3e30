#pragma once

#include "engine/data/DataNode.h"
#include "engine/scene/Component.h"

namespace engine {
class HingeJoint;
class RigidBody;
} // namespace engine

namespace game {

/// Tears the hinge of its object, with a spurt of blood and a cry, in every frame in which the body is too fast.
class BreakJoint final : public engine::Component {
public:
    void Load(engine::Fields& fields) override;
    void Update() override;

private:
    void Break();

    engine::HingeJoint* _joint = nullptr;
    engine::RigidBody* _body = nullptr;
    engine::Template _blood;
    float _velocityForBrake = 3000;        ///< Compared with the square of the speed.
    float _angularVelocityForBrake = 2500; ///< Degrees a second, counter-clockwise only.
};

} // namespace game
