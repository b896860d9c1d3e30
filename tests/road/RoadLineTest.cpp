/*
 * Checks the road's geometry on lines simple enough to work out by hand. Straight rows of points
 * go through the smoother, the two outline builders and the cutters for falling pieces and
 * openings, and the results are compared with exact counts and places. Where x equals the index, a
 * wrong x tells at once which point was kept or dropped.
 */
#include <gtest/gtest.h>

#include "road/falling/FallingRoadCuts.h"
#include "road/line/RoadOutline.h"
#include "road/line/RoadSmoother.h"

using namespace game;
using engine::Vec2;
using engine::Vec3;

namespace {

std::vector<RoadPointData> ControlPoints(float spacing) {
    std::vector<RoadPointData> points;
    for (int index = 0; index < 12; ++index)
        points.push_back({.PointId = index, .LogicPosition = {spacing * index, 0, 0}});
    return points;
}

/// A flat line whose every point has its index as its x.
std::vector<Vec3> Ruler(int count) {
    std::vector<Vec3> line;
    for (int index = 0; index < count; ++index)
        line.emplace_back(index, 0, 0);
    return line;
}

} // namespace

TEST(RoadSmoother, RunsSmoothlyThroughTheControlPointsAndAboveTheFloor) {
    auto points = ControlPoints(8);
    points[3].LogicPosition.y = 3;
    points[8].LogicPosition.y = -6;
    std::vector<Vec3> buffer(1200);
    const RoadLine line = RoadSmoother(0.125f, -4).GetSmoothLine(points, RoadLineSmoothState::All, buffer);

    // The line takes 11 * 64 + 1 = 705 of the buffer's 1200 points, so the unused tail must not
    // count as valid.
    EXPECT_EQ(ValidPointsOf(buffer).size(), line.size());
    for (const RoadPointData& point : points)
        EXPECT_EQ(std::ranges::count(line, point.LogicPosition), 1);
    EXPECT_EQ(std::ranges::count_if(line, [](Vec3 point) { return point.y < -4; }), 1) << "only the control point";
    // Index 96 is halfway between control points 1 and 2. Point 3, with its height of 3, pulls
    // there with a weight of -1/16, which gives -3/16.
    EXPECT_NEAR(line[64 + 32].y, -3 / 16.0f, 1e-4) << "the dip before the hill";
    EXPECT_TRUE(std::ranges::is_sorted(line, {}, [](Vec3 point) { return point.x; }));
}

TEST(RoadSmoother, GrowsItsBufferAndCopesWithPointsThatCoincide) {
    const RoadSmoother smoother(0.125f, -4);
    std::vector<Vec3> buffer(10);
    // Each 8 units take 8 / 0.125 = 64 steps, and the last control point adds one more.
    EXPECT_EQ(smoother.GetSmoothLine(ControlPoints(8), RoadLineSmoothState::All, buffer).size(), 11 * 64 + 1);
    // Both halves contain control point 5 at x = 5 * 8 = 40, so they meet without a hole.
    EXPECT_EQ(smoother.GetSmoothLine(ControlPoints(8), RoadLineSmoothState::FirstPart, buffer).back().x, 40);
    EXPECT_EQ(smoother.GetSmoothLine(ControlPoints(8), RoadLineSmoothState::SecondPart, buffer).front().x, 40);
    // Stretches of no length add nothing between their ends, which leaves the 12 control points.
    // The longer lines written to the buffer before must not show through.
    EXPECT_EQ(smoother.GetSmoothLine(ControlPoints(0), RoadLineSmoothState::All, buffer).size(), 12);
    EXPECT_EQ(ValidPointsOf(buffer).size(), 12);
}

TEST(RoadOutline, ASolidPieceIsThinnedAndDeepInItsMiddle) {
    RoadOutline outline;
    BuildSolidOutline(Ruler(450), 1, 450, outline);
    // The underside comes first, from right to left: 445, 441 and so on down to 1 are 112 points.
    // The top then runs 0, 4 up to 448 and closes with 449, which makes 114.
    ASSERT_EQ(outline.size(), 112 + 114);
    EXPECT_EQ(outline.front(), Vec2(445, -2));
    EXPECT_EQ(outline[112], Vec2(0, 0));
    EXPECT_EQ(outline.back(), Vec2(449, 0));
    EXPECT_EQ(std::ranges::count(outline, -10, [](Vec2 point) { return point.y; }), (405 - 45) / 4 + 1);
}

TEST(RoadOutline, AFallingPieceHasALeadInAndCornersThatLeanOutward) {
    RoadOutline outline;
    BuildFallingOutline(Ruler(22), 1, {.StepRate = 0.4f, .HasCorners = true}, outline);
    const float lean = 2 * std::sin(10 * engine::DegreesToRadians);
    const std::vector<float> expectedX{18 + lean, 18, 10, 2, 2 - lean, -0.2f, 0, 8, 16, 21};
    ASSERT_EQ(outline.size(), expectedX.size());
    for (std::size_t index = 0; index < outline.size(); ++index) {
        EXPECT_NEAR(outline[index].x, expectedX[index], 1e-4);
        // An edge of length 2 tilted by 10 degrees reaches 2 * cos(10) = 1.97 down, hence the wide
        // tolerance.
        EXPECT_NEAR(outline[index].y, index < 5 ? -2 : 0, 0.04);
    }
}

TEST(FallingRoadCuts, PiecesAreEquallyLongAndReachTheEndOfTheHalf) {
    std::vector<Vec3> evened;
    std::vector<Vec3> piece;
    EvenOutLine(Ruler(445), 20, evened);
    // Twenty equal pieces of 22 points need 440, so five of the 445 are dropped, spread along the
    // line; x = 87 is the first to go.
    ASSERT_EQ(evened.size(), 440);
    EXPECT_EQ(evened[86].x, 86);
    EXPECT_EQ(evened[87].x, 88);

    CutPart(evened, 20, 1, 1, piece);
    EXPECT_EQ(piece.size(), 22);
    // Piece 1 covers indices 22 to 43, and its start is moved in by the gap of 1.
    EXPECT_EQ(piece.front().x, 23);
    EXPECT_EQ(piece.back().x, 43);
    CutPart(evened, 20, 19, 1, piece);
    EXPECT_EQ(piece.back().x, 444);
}

TEST(FallingRoadCuts, AnOpeningIsCentredOnTheGapPointAndStaysInsideTheHalf) {
    const auto line = Ruler(400);
    const auto [before, after] = CutOpening(line, {200, 0, 0}, 1.5f);
    EXPECT_EQ(before.back().x, 198);
    EXPECT_EQ(after.front().x, 201);
    EXPECT_TRUE(CutOpening(line, {3, 0, 0}, 1000).first.empty());
    EXPECT_FALSE(CutOpening(line, {500, 0, 0}, 1000).second.empty());
}
