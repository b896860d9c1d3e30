/*
 * Finds control points near a place in one pass, shrinking the reach to each new best distance, so
 * that on a tie the later point wins. Both searches measure world positions and answer with
 * PointId.
 */
#include "road/points/RoadPointSearch.h"

namespace game {

namespace {

constexpr float MIN_NEXT_CLOSEST_POINT_DISTANCE_SQR = 4;

} // namespace

std::array<std::optional<int>, 2> GetClosestRoadPoints(std::span<const RoadPointData> roadPoints, engine::Vec2 position,
                                                       float reach) {
    std::array<std::optional<int>, 2> closest;
    for (const RoadPointData& point : roadPoints) {
        const float distance = glm::distance(position, engine::Vec2(point.WorldPosition));
        if (distance > reach)
            continue;
        const engine::Vec3 fromStart = point.WorldPosition - roadPoints.front().WorldPosition;
        // Compares squares, so the limit of 4 means within 2 units of the first point. Only then
        // does the previous best move to the second slot.
        const bool isNearStart = glm::dot(fromStart, fromStart) <= MIN_NEXT_CLOSEST_POINT_DISTANCE_SQR;
        closest = {point.PointId, isNearStart ? closest.front() : std::nullopt};
        reach = distance;
    }
    return closest;
}

std::optional<int> GetClosestRoadPointByX(std::span<const RoadPointData> roadPoints, float x, float reach) {
    std::optional<int> closest;
    // Skipping the first point requires a list that is not empty.
    for (const RoadPointData& point : roadPoints.subspan(1)) {
        if (const float distance = std::abs(x - point.WorldPosition.x); distance <= reach) {
            closest = point.PointId;
            reach = distance;
        }
    }
    return closest;
}

} // namespace game
