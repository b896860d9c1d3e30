#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "road/points/RoadPointData.h"

namespace game {

/// The road: its control points from left to right, and the smoothed lines through them.
///
/// A smoothed line ends at its first point with a negative z (`Utils::GetValidItemsCount`). Its writer may grow it, so
/// readers take it from here each time.
struct RoadPointsListData {
    static constexpr int ROAD_POINTS_COUNT = 12;
    /// The points of one half of the road.
    static constexpr int ROAD_PART_POINTS_COUNT = 6;
    /// The point at which the `Gap` and `MiddleGap` states part the road: the last one of the first half.
    static constexpr int GAP_POINT_NUMBER = ROAD_PART_POINTS_COUNT - 1;
    /// The gap point of a falling gap road, counted within the falling half.
    static constexpr int FALLING_GAP_ROAD_GAP_POINT_NUMBER = 2;
    static constexpr int ALL_WORLD_POINTS_CACHE_SIZE = 1200;
    static constexpr int HALF_WORLD_POINTS_CACHE_SIZE = 600;

    /// The index of a falling gap road's gap point.
    static constexpr int GetFallingGapPoint(bool isFallingRoadFirst) {
        return FALLING_GAP_ROAD_GAP_POINT_NUMBER + (isFallingRoadFirst ? 0 : ROAD_PART_POINTS_COUNT);
    }

    /// Empty until the first reset of the road; from then on points are only changed and re-ordered.
    std::vector<RoadPointData> RoadPointsDatasList;
    /// The whole road, or its first line in the gap and falling states.
    std::vector<engine::Vec3> MainRoadPartWorldRendererPoints = std::vector<engine::Vec3>(ALL_WORLD_POINTS_CACHE_SIZE);
    /// The second line in the gap and falling states.
    std::vector<engine::Vec3> SecondRoadPartWorldRendererPoints =
        std::vector<engine::Vec3>(HALF_WORLD_POINTS_CACHE_SIZE);
};

} // namespace game
