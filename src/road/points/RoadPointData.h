#pragma once

#include "engine/base/Math.h"

namespace game {

/// One control point of the road. Both positions have z = 0.
struct RoadPointData {
    /// The point's index in `RoadPointsListData::RoadPointsDatasList`; rewritten when the points are re-ordered.
    int PointId = 0;
    /// Where input and generation put the point; the road is drawn from it.
    engine::Vec3 LogicPosition{};
    /// Where the point lies in the world: `LogicPosition`, shifted by the accumulated gap in the gap states.
    engine::Vec3 WorldPosition{};
};

} // namespace game
