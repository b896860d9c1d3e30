#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The part of the vehicle that touched something. The patient counts as `Body`.
ENGINE_ENUM(PlayerPartType, Body, Flasher);

} // namespace game
