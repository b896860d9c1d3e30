#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace game {

class PerfectRoadPartView;

/// One unbroken stretch of the trail that the wheels have left on the road.
struct PerfectRoadPartData {
    PerfectRoadPartView* PartView = nullptr;
    /// Indexes into a smoothed road array.
    std::vector<int> PointsIndexesList;
    std::vector<engine::Vec3> PointsArray;
};

} // namespace game
