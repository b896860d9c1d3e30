/*
 * Checks that rectangles are placed inside a fixed area without overlap, first with a random mix
 * and then with sizes whose places can be worked out by hand.
 */
#include "engine/render/atlas/SkylinePacker.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace engine {
namespace {

struct Box {
    glm::ivec2 Position;
    glm::ivec2 Size;

    bool Overlaps(const Box& other) const {
        // Boxes that only share an edge do not overlap, since both comparisons are strict.
        return glm::all(glm::lessThan(Position, other.Position + other.Size)) &&
               glm::all(glm::lessThan(other.Position, Position + Size));
    }
};

TEST(SkylinePackerTest, PlacesMixedRectanglesWithoutOverlapUntilItIsFull) {
    const glm::ivec2 area(512, 256);
    SkylinePacker packer(area);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 90);
    std::vector<Box> placed;
    int failures = 0;
    for (int i = 0; i < 400; ++i) {
        const glm::ivec2 size(side(random), side(random));
        const auto position = packer.Allocate(size);
        if (!position) {
            ++failures;
            // The run goes on after a refusal, as a smaller rectangle may still fit and must not
            // overlap either.
            continue;
        }
        const Box box{*position, size};
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(box.Position, glm::ivec2(0))));
        ASSERT_TRUE(glm::all(glm::lessThanEqual(box.Position + box.Size, area)));
        for (const Box& other : placed)
            ASSERT_FALSE(box.Overlaps(other)) << i;
        placed.push_back(box);
    }
    // 400 rectangles of about 45 by 45 would need some six times the area.
    EXPECT_GT(failures, 0);
    EXPECT_GT(placed.size(), 20u);
}

TEST(SkylinePackerTest, PutsAPictureBesideATallerOneBeforeBelowIt) {
    SkylinePacker packer({100, 100});
    EXPECT_EQ(packer.Allocate({60, 80}), glm::ivec2(0, 0));
    EXPECT_EQ(packer.Allocate({40, 30}), glm::ivec2(60, 0));
    EXPECT_EQ(packer.Allocate({40, 30}), glm::ivec2(60, 30));
    EXPECT_EQ(packer.Allocate({100, 20}), glm::ivec2(0, 80));
    // Only the gap of 40 by 20 at (60, 60) is left, closed in by the strip above.
    EXPECT_FALSE(packer.Allocate({50, 21}));
}

} // namespace
} // namespace engine
