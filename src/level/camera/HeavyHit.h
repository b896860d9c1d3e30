#pragma once

#include "world/obstacles/ObstacleType.h"

namespace game {

/// The obstacles whose hit flashes the sky and shakes the camera hardest.
constexpr bool IsHeavyHit(ObstacleType type) {
    return type == ObstacleType::Hammer || type == ObstacleType::LaserScopes || type == ObstacleType::SpinLaserScopes;
}

} // namespace game
