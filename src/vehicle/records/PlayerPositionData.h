#pragma once

#include "engine/base/Math.h"

namespace game {

/// Where the vehicle's main body is in the world; written before a run and in every physics step of `Play`.
struct PlayerPositionData {
    engine::Vec2 Position{};
};

} // namespace game
