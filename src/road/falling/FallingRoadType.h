#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The kind of road that a falling piece belongs to.
ENGINE_ENUM(FallingRoadType, Normal, Gap, Gaps);

} // namespace game
