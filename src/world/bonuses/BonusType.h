#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The pickups that start a timed effect.
ENGINE_ENUM(BonusType, ItemsMagnet);

} // namespace game
