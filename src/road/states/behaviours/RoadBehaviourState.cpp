/*
 * Limits how far a control point may move sideways and shifts the neighbours that stand in its
 * way. The limits leave room for every neighbour that can be pushed, so a caller should keep a
 * move within them before calling MovePoint.
 */
#include "road/states/behaviours/RoadBehaviourState.h"

#include "road/points/RoadPointsListData.h"

namespace game {

namespace {

constexpr int LastPoint = RoadPointsListData::ROAD_POINTS_COUNT - 1;

} // namespace

float RoadBehaviourState::GetMinLimitX(const RoadPointData& point) const {
    return LimitX(point, Left);
}

float RoadBehaviourState::GetMaxLimitX(const RoadPointData& point) const {
    return LimitX(point, Right);
}

void RoadBehaviourState::MovePoint(const RoadPointData& point, engine::Vec3 position) {
    if (!PushNeighbours(point, position.x, Left))
        PushNeighbours(point, position.x, Right);
}

// The first point that cannot be pushed is the wall; every point up to it needs its room.
float RoadBehaviourState::LimitX(const RoadPointData& point, Side side) const {
    // With a reach of 1, point 4 has its left wall at point 2, and its limit is that point's x
    // plus two gaps, which leaves room for point 3. Near an end the wall is the end point itself.
    const int wall = std::clamp(point.PointId + side * (PushReach(point) + 1), 0, LastPoint);
    const int gapsCount = std::max(std::abs(wall - point.PointId), 1);
    return _pointsListData.RoadPointsDatasList[wall].LogicPosition.x - side * gapsCount * _pointsGapLimit;
}

bool RoadBehaviourState::PushNeighbours(const RoadPointData& point, float x, Side side) {
    bool isPushed = false;
    for (int distance = 1; distance <= PushReach(point); ++distance) {
        const int index = point.PointId + side * distance;
        if (index <= 0 || index >= LastPoint)
            break;
        const float nearestX = x + side * distance * _pointsGapLimit;
        float& neighbourX = _pointsListData.RoadPointsDatasList[index].LogicPosition.x;
        // Multiplying by the side lets one comparison serve both directions. For x = 5 and a least
        // gap of 1, a left neighbour at 4.5 moves to 4, while one at 3 stays and ends the loop.
        if (side * neighbourX >= side * nearestX)
            break;
        neighbourX = nearestX;
        isPushed = true;
    }
    return isPushed;
}

} // namespace game
