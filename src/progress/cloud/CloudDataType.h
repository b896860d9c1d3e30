#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The kinds of record in the cloud save. A value's name is the name of its saved game.
ENGINE_ENUM(CloudDataType, PlayerData);

} // namespace game
