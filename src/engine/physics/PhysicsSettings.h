#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

namespace engine {

class Fields;

/// settings/physics.json.
struct PhysicsSettings {
    Vec2 Gravity{0, -9.81f};
    int VelocityIterations = 8;
    int PositionIterations = 3;
    /// For each layer, the layers that it collides with and hears of. In data a pair need be named only one way round.
    std::array<LayerMask, 32> Collisions{};

    void Load(Fields& fields);
};

} // namespace engine
