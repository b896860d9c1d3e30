#pragma once

#include "engine/base/Enum.h"

namespace game {

/// Where a request to go back came from.
ENGINE_ENUM(BackEventType, Default, ModaleWindowBack, MainMenuBack, AndroidButtonBack);

} // namespace game
