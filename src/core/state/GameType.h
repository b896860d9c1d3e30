#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The kind of a run: cure one patient, or drive for the best score.
ENGINE_ENUM(GameType, Level, Endless);

} // namespace game
