#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The currency of a price or a reward.
ENGINE_ENUM(ResourceType, Tablet, Panacea, None);

} // namespace game
