#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The networks on which the game has a community page.
ENGINE_ENUM(SocialNetworkType, VK, Facebook);

} // namespace game
