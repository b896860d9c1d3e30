#pragma once

#include "engine/base/Enum.h"

namespace game {

/// Whether a badge is up (`Showing`) or has been seen (`Showed`).
ENGINE_ENUM(MainMenuNotificationShowType, None, Showing, Showed, Hidden);

} // namespace game
