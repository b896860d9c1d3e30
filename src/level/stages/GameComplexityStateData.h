#pragma once

#include <optional>

#include "level/stages/GameComplexityState.h"

namespace game {

/// The difficulty stage in force.
struct GameComplexityStateData {
    /// Absent between runs.
    std::optional<GameComplexityState> ComplexityState;
};

} // namespace game
