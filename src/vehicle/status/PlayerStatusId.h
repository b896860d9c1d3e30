#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The timed effects that the player can be under.
ENGINE_ENUM(PlayerStatusId, SyringeInverse);

} // namespace game
