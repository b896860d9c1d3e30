#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The distance bracket of a formation of tablets; a value is the bracket's distance in metres.
ENGINE_ENUM(PoolTabletsTemplateType, Distance50 = 50, Distance150 = 150, Distance250 = 250, Distance500 = 500,
            Distance700 = 700, Distance1000 = 1000, Any = 1001);

} // namespace game
