#pragma once

#include "engine/base/Enum.h"

namespace game {

/// Why a vehicle could not be bought.
ENGINE_ENUM(VehicleBuyFailType, None, NotEnoghTablets, NotEnoughPanaceas);

} // namespace game
