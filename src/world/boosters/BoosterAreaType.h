#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The areas that act on a vehicle driving through them.
ENGINE_ENUM(BoosterAreaType, RoadSpeedBoostArea);

} // namespace game
