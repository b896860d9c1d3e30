#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The sources of a speed bonus.
ENGINE_ENUM(PlayerSpeedStatusType, Flasher, RoadSpeedBoosterArea);

} // namespace game
