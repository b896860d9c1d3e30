#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;

/// Pushes the body on its object in every step while it is enabled.
class SteadyForce final : public Component {
public:
    Vec2 Force{0};         ///< In the axes of the world.
    Vec2 RelativeForce{0}; ///< In the axes of the body.

    void Load(Fields& fields) override;
    void FixedUpdate() override;

private:
    RigidBody* _body = nullptr;
};

} // namespace engine
