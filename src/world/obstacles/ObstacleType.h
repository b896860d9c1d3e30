#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The kinds of obstacle. `Scissors` and `LaserEyes` have no view.
ENGINE_ENUM(ObstacleType, Enema, Syringe, AcidSyringe, Scissors, Scalpels, SingleScalpel, Hammer, LaserScopes,
            SpinLaserScopes, LaserEyes, LaserScopeBase);

} // namespace game
