/*
 * Large pictures are pushed through a sprite atlas to see when it reuses room and when it has to
 * grow. Each simulated frame begins the atlas, asks for its sprites and then fills in what was
 * missing. First, pairs of blocks take turns without any growth; then all six are shown in one
 * frame, which forces it. What was already stored must keep its image object and its texels
 * throughout.
 */
#include "engine/render/atlas/Atlas.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/atlas/WorkerPool.h"

namespace engine {
namespace {

/// Opaque, so that each lies in the atlas at 1002 x 502 pixels with its border, and two fill a shelf.
std::vector<Sprite> Blocks(int count) {
    std::vector<Sprite> blocks;
    for (int i = 0; i < count; ++i) {
        blocks.emplace_back(fmt::format("block-{}", i), R"(<svg width="1000" height="500" viewBox="0 0 1000 500">
            <rect width="1000" height="500" fill="#3080c0"/></svg>)");
    }
    return blocks;
}

TEST(AtlasTest, GrowsOnlyWhenOneFrameShowsMoreThanItHoldsAndKeepsWhatItHad) {
    const Font font;
    WorkerPool workers(2);
    Atlas atlas(font, workers, 1, 16384);
    const std::vector<Sprite> blocks = Blocks(6);
    const auto showFrame = [&](std::size_t first, std::size_t end) {
        // The frame is shown twice, so that sprites missing in the first pass are asked for again
        // after a Fill.
        for (int pass = 0; pass < 2; ++pass) {
            atlas.BeginFrame(true);
            for (std::size_t i = first; i < end; ++i)
                atlas.FindSprite(blocks[i], SpriteFilter::None, Vec2(1));
            atlas.Fill();
        }
    };
    const int firstHeight = atlas.Size().y;

    // Frame after frame, the older pictures make room for the newer ones.
    for (std::size_t first = 0; first < 6; first += 2)
        showFrame(first, first + 2);
    EXPECT_EQ(atlas.Size().y, firstHeight);

    showFrame(0, 1);
    atlas.BeginFrame(true);
    const AtlasImage* kept = atlas.FindSprite(blocks[0], SpriteFilter::None, Vec2(1));
    ASSERT_NE(kept, nullptr);
    // Texture coordinates are fractions of the atlas and change when it grows. Multiplied by its
    // size they give texels, which can be compared before and after.
    const Vec2 keptTexel = kept->UvAt(Vec2(0.5f)) * Vec2(atlas.Size());
    // Six blocks at two to a shelf need three shelves, about 1506 pixels of height, within a
    // single frame, so none can make room for another.
    showFrame(0, 6);
    EXPECT_GT(atlas.Size().y, firstHeight);
    atlas.BeginFrame(true);
    for (const Sprite& block : blocks)
        EXPECT_NE(atlas.FindSprite(block, SpriteFilter::None, Vec2(1)), nullptr) << block.Name();
    // The pointer taken before the growth must still be the one handed out, since callers may hold
    // on to it.
    EXPECT_EQ(atlas.FindSprite(blocks[0], SpriteFilter::None, Vec2(1)), kept);
    const Vec2 texel = kept->UvAt(Vec2(0.5f)) * Vec2(atlas.Size());
    EXPECT_NEAR(texel.x, keptTexel.x, 0.01f);
    EXPECT_NEAR(texel.y, keptTexel.y, 0.01f);
}

} // namespace
} // namespace engine
