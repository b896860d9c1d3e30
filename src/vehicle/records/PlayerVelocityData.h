#pragma once

#include "engine/base/Math.h"

namespace game {

/// How fast the vehicle's main body moves; written in every physics step of `Play`.
struct PlayerVelocityData {
    /// World units a second.
    engine::Vec2 Velocity{};
};

} // namespace game
