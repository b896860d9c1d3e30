#pragma once

#include "engine/base/Enum.h"

namespace game {

/// Who asks for a change of the time scale.
ENGINE_ENUM(TimeScalePriorityType, ImpactFreeze = -3, Tutorial, GameOverPrepare, GameOver, ApplicationFocus);

} // namespace game
