#pragma once

#include "engine/base/Enum.h"

namespace game {

/// What a revive was paid with.
ENGINE_ENUM(ReanimationPriceType, Tablets, RewardedVideo);

} // namespace game
