#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The stored statistics of the player. A value's name is its preference key.
ENGINE_ENUM(PrefsPlayerStatistcsType, EndlessGamesCount, LevelsGamesCount);

} // namespace game
