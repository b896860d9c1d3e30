#pragma once

#include <span>
#include <vector>

#include "core/utils/Utils.h"
#include "engine/base/Math.h"

namespace game {

/// The valid points of a stretch of smoothed road, from left to right.
using RoadLine = std::span<const engine::Vec3>;

/// The line that a road point array holds before its unused tail.
inline RoadLine ValidPointsOf(std::span<const engine::Vec3> pointsArray) {
    return pointsArray.first(Utils::GetValidItemsCount(pointsArray));
}

/// Makes a road point array, which grows when it must, hold `count` points. Returns them for the caller to fill;
/// `Utils::ClampPointsToLastProper` then ends the line.
inline std::span<engine::Vec3> MakeRoom(std::vector<engine::Vec3>& pointsArray, std::size_t count) {
    pointsArray.resize(std::max(pointsArray.size(), count));
    return std::span(pointsArray).first(count);
}

inline void StoreLine(RoadLine line, std::vector<engine::Vec3>& pointsArray) {
    std::ranges::copy(line, MakeRoom(pointsArray, line.size()).begin());
    Utils::ClampPointsToLastProper(pointsArray, static_cast<int>(line.size()) - 1);
}

} // namespace game
