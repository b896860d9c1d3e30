#pragma once

#include "engine/base/Enum.h"

namespace game {

/// What shakes the main camera.
ENGINE_ENUM(CameraShakeType, PlayerLongAirLand, PlayerImpactDeathObstacle, PlayerImpactObstacle);

} // namespace game
