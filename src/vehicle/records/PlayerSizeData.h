#pragma once

#include "engine/base/Math.h"

namespace game {

/// The width and height of the current vehicle in world units; written before each run.
struct PlayerSizeData {
    engine::Vec2 Size{};
    engine::Vec2 HalfSize{};
};

} // namespace game
