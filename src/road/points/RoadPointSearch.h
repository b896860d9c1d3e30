#pragma once

#include <array>
#include <optional>
#include <span>

#include "road/points/RoadPointData.h"

namespace game {

/// The index of the control point whose world position is nearest to `position`, within `reach`. The runner-up comes
/// second, but only where the nearest point has been pushed up against the road's start.
std::array<std::optional<int>, 2> GetClosestRoadPoints(std::span<const RoadPointData> roadPoints, engine::Vec2 position,
                                                       float reach);

/// The index of the control point that is nearest to `x` horizontally, within `reach`. Never point 0.
std::optional<int> GetClosestRoadPointByX(std::span<const RoadPointData> roadPoints, float x, float reach);

} // namespace game
