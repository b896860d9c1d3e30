#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The store's tabs. A value is the index of its page in the carousel.
ENGINE_ENUM(StoreStateType, Tablets, Panaceas);

} // namespace game
