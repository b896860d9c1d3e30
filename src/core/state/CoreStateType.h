#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The state of the whole game. `PreparingGameOver` also covers the moments after a completed level.
ENGINE_ENUM(CoreStateType, MainMenu, Play, Pause, PreparingGameOver);

} // namespace game
