/*
 * The helpers for road lines, rounding and money texts are checked with fixed inputs, mostly at
 * their edges.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/utils/Utils.h"

namespace game {

namespace {

TEST(Utils, EndsARoadLineAndFindsTheNearestPointUpToThePosition) {
    std::vector<engine::Vec3> line = {{0, 0, 0}, {1, 9, 0}, {2, 5, 0}, {3, 0, 0}};
    EXPECT_EQ(Utils::GetClosestRoadPointIndex({1.9f, 5, 0}, line), 2);
    // The search ends with point 2, the first beyond x = 1.9. Point 3 is only 1.1 away, but point
    // 0 wins at 1.9.
    EXPECT_EQ(Utils::GetClosestRoadPointIndex({1.9f, 0, 0}, line), 0) << "the nearer point 3 is past the search";

    Utils::ClampPointsToLastProper(line, 3);
    EXPECT_EQ(Utils::GetValidItemsCount(line), 4);
    Utils::ClampPointsToLastProper(line, 1);
    EXPECT_EQ(Utils::GetValidItemsCount(line), 2);
    // Entries past the last proper index repeat that point with z at -0.01, and this is how they
    // stop counting as valid.
    EXPECT_EQ(line[3], engine::Vec3(1, 9, -0.01f));
    Utils::ClampPointsToLastProper(line, -1);
    EXPECT_EQ(Utils::GetValidItemsCount(line), 0);
}

TEST(Utils, RoundsHalvesUpToAtLeastOneDecimal) {
    EXPECT_EQ(Utils::Round(0.25f, 1), 0.3f);
    // A half goes towards positive infinity, so -0.25 gives -0.2, not -0.3.
    EXPECT_EQ(Utils::Round(-0.25f, 1), -0.2f);
    EXPECT_EQ(Utils::Round(-0.26f, 0), -0.3f);
    EXPECT_EQ(Utils::Round(0.123456f, 5), 0.12346f);
}

TEST(Utils, GroupsDigitsInThrees) {
    // INT_MIN has no positive counterpart in an int, so it catches code that negates first.
    const std::pair<int, const char*> cases[] = {{0, "0"},        {999, "999"},          {-999, "-999"},
                                                 {1000, "1 000"}, {-100000, "-100 000"}, {INT_MIN, "-2 147 483 648"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Utils::SweetMoney(number), text);
}

} // namespace

} // namespace game
