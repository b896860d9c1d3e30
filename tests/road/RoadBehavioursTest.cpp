/*
 * Checks the rules that keep road points apart, for a normal road and for one with a gap. Each
 * case starts from a fresh even road, asks the rules for a point's limits or moves it, and
 * compares plain x values.
 */
#include <gtest/gtest.h>

#include "road/states/behaviours/RoadBehaviours.h"

using namespace game;

namespace {

constexpr float GapLimit = 3;

/// Twelve points, 4 apart from x = 0.
RoadPointsListData EvenRoad() {
    RoadPointsListData road;
    for (int index = 0; index < RoadPointsListData::ROAD_POINTS_COUNT; ++index)
        road.RoadPointsDatasList.push_back({.PointId = index, .LogicPosition = {4 * index, 0, 0}});
    return road;
}

std::unique_ptr<IRoadBehaviourState> RulesFor(RoadPointsListData& road, bool hasGap) {
    if (hasGap)
        return std::make_unique<RBSGap>(1, road, GapLimit);
    return std::make_unique<RMBNormal>(road, GapLimit);
}

} // namespace

TEST(RoadBehaviours, LimitsLeaveRoomForThePointsThatCanBePushed) {
    // A pushed neighbour needs 3 units to the next point. Point 5 on a normal road can thus go
    // down to 12 + 2 * 3 = 18, and at a gap, where two neighbours give way, to 8 + 3 * 3 = 17. For
    // the end points the minimum exceeds the maximum, which leaves no room.
    const struct {
        bool HasGap;
        int Point;
        float Min, Max;
    } cases[] = {{false, 5, 18, 22}, {true, 5, 17, 23},   {true, 4, 14, 18},  {false, 0, 3, 2},
                 {false, 1, 3, 6},   {false, 10, 38, 41}, {false, 11, 42, 41}};
    for (const auto& [hasGap, point, min, max] : cases) {
        RoadPointsListData road = EvenRoad();
        const auto rules = RulesFor(road, hasGap);
        EXPECT_EQ(rules->GetMinLimitX(road.RoadPointsDatasList[point]), min) << point;
        EXPECT_EQ(rules->GetMaxLimitX(road.RoadPointsDatasList[point]), max) << point;
    }
}

TEST(RoadBehaviours, AMovePushesOneNeighbourOrTwoAtAGapAndNeverAnEnd) {
    const struct {
        bool HasGap;
        int Point;
        float X;
        std::map<int, float> Pushed;
    } cases[] = {{false, 5, 19.5f, {}},
                 {false, 5, 17, {{4, 14}}},
                 {false, 5, 22, {{6, 25}}},
                 {true, 5, 17, {{4, 14}, {3, 11}}},
                 {true, 5, 23, {{6, 26}, {7, 29}}},
                 {true, 5, 18.5f, {{4, 15.5f}}},
                 {false, 1, 1, {}},
                 {false, 10, 43, {}},
                 {false, 0, 3, {{1, 6}}}};
    for (const auto& [hasGap, point, x, pushed] : cases) {
        RoadPointsListData road = EvenRoad();
        RulesFor(road, hasGap)->MovePoint(road.RoadPointsDatasList[point], {x, 0, 0});
        // Collects the points that left their even place. The moved point is not among those
        // expected, because MovePoint shifts its neighbours and leaves setting the point itself to
        // the caller.
        std::map<int, float> moved;
        for (const RoadPointData& other : road.RoadPointsDatasList) {
            if (other.LogicPosition.x != 4.0f * other.PointId)
                moved[other.PointId] = other.LogicPosition.x;
        }
        EXPECT_EQ(moved, pushed) << "point " << point << " to " << x;
    }
}
