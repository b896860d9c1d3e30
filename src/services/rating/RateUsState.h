#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The player's answer to the rate-us dialog. Stored by number.
ENGINE_ENUM(RateUsState, NotRated, Rated, Later, NoThanks);

} // namespace game
