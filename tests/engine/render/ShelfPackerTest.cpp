/*
 * Checks that a shelf packer without free rows still uses the columns left on a taller shelf.
 */
#include "engine/render/atlas/ShelfPacker.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ShelfPackerTest, APictureSharesATallerShelfWhenNoRowsAreLeft) {
    ShelfPacker packer({256, 128});
    ASSERT_TRUE(packer.Allocate({100, 128}, 1));

    const auto slot = packer.Allocate({100, 20}, 1);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Position, glm::ivec2(100, 0));
    // At most 256 - 200 = 56 columns are left.
    EXPECT_FALSE(packer.Allocate({100, 20}, 1));
}

} // namespace
} // namespace engine
