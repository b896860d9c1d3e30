#pragma once

#include "engine/base/Enum.h"

namespace game {

/// What the road is made of. A falling state describes the road's second half; its `After` state follows once that half
/// has become the first.
ENGINE_ENUM(RoadStateType, NotDefined, Normal, Gap, MiddleGap, BigGap, Falling, AfterFalling, Rope, FallingGap,
            AfterFallingGap, FallingGaps, AfterFallingGaps);

} // namespace game
