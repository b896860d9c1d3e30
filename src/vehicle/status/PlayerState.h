#pragma once

#include "engine/base/Enum.h"

namespace game {

/// Whether the vehicle is being driven.
ENGINE_ENUM(PlayerState, Init, Drive, HelicopterFly);

} // namespace game
