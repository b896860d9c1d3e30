#include "engine/render/atlas/Atlas.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/atlas/WorkerPool.h"

namespace engine {
namespace {

/// Opaque blocks of one colour each, 1000 SVG units wide, which lie in the atlas with a border of one pixel.
std::vector<Sprite> Blocks(int count, int height) {
    std::vector<Sprite> blocks;
    for (int i = 0; i < count; ++i) {
        blocks.emplace_back(fmt::format("block-{}-{}", height, i),
                            fmt::format(R"(<svg width="1000" height="{0}" viewBox="0 0 1000 {0}">
                                <rect width="1000" height="{0}" fill="#{1:02x}{2:02x}80"/></svg>)",
                                        height, 40 + 20 * i, 200 - 10 * i));
    }
    return blocks;
}

/// What the graphics side holds, kept as the device keeps it.
struct Texture {
    glm::ivec2 Size{};
    std::vector<Pixel> Pixels;

    Pixel& At(glm::ivec2 texel) { return Pixels.at(static_cast<std::size_t>(texel.y * Size.x + texel.x)); }

    void Take(AtlasChanges changes) {
        if (changes.Size != Size || !changes.Copies.empty()) {
            const std::size_t area = static_cast<std::size_t>(changes.Size.x * changes.Size.y);
            Texture old = std::exchange(*this, {changes.Size, std::vector<Pixel>(area, Pixel{})});
            for (const auto& [from, to, size] : changes.Copies) {
                for (int y = 0; y < size.y; ++y) {
                    for (int x = 0; x < size.x; ++x)
                        At(to + glm::ivec2(x, y)) = old.At(from + glm::ivec2(x, y));
                }
            }
        }
        for (const auto& [position, raster] : changes.Uploads) {
            for (int y = 0; y < raster.Height; ++y) {
                for (int x = 0; x < raster.Width; ++x)
                    At(position + glm::ivec2(x, y)) = raster.At(x, y);
            }
        }
    }
};

class AtlasTest : public testing::Test {
protected:
    /// Shows the blocks in one frame as the renderer does, and hands the changes to the texture.
    void ShowFrame(const std::vector<const Sprite*>& shown) {
        for (int pass = 0; pass < 2; ++pass) {
            _atlas.BeginFrame(true);
            for (const Sprite* block : shown)
                _atlas.FindSprite(*block, SpriteFilter::None, Vec2(1));
            _atlas.Fill();
        }
        _texture.Take(_atlas.TakeChanges());
    }

    /// Each block is found, and its corners and middle show its own colour in the texture.
    void ExpectFound(const std::vector<const Sprite*>& shown) {
        ASSERT_EQ(_texture.Size, _atlas.Size());
        _atlas.BeginFrame(true);
        for (const Sprite* block : shown) {
            const AtlasImage* image = _atlas.FindSprite(*block, SpriteFilter::None, Vec2(1));
            ASSERT_NE(image, nullptr) << block->Name();
            const Pixel middle = _texture.At(glm::ivec2(image->UvAt(Vec2(0.5f)) * Vec2(_texture.Size)));
            EXPECT_EQ(middle.A, 255) << block->Name();
            for (const Vec2 point : {Vec2(0.002f), Vec2(0.998f), Vec2(0.002f, 0.99f), Vec2(0.998f, 0.01f)}) {
                const Pixel pixel = _texture.At(glm::ivec2(image->UvAt(point) * Vec2(_texture.Size)));
                EXPECT_TRUE(pixel.R == middle.R && pixel.G == middle.G && pixel.B == middle.B && pixel.A == middle.A)
                    << block->Name() << " at " << point.x << ", " << point.y;
            }
        }
    }

    const Font _font;
    WorkerPool _workers{2};
    Atlas _atlas{_font, _workers, 1, 16384};
    Texture _texture;
};

TEST_F(AtlasTest, FramesThatFitWhenLaidOutAfreshKeepTheFirstSize) {
    // Six strips fill three rows of the texture; then a tall block comes, beside two strips from different rows.
    const std::vector<Sprite> strips = Blocks(6, 250);
    const std::vector<Sprite> tall = Blocks(1, 500);
    const std::vector<const Sprite*> allStrips{&strips[0], &strips[1], &strips[2], &strips[3], &strips[4], &strips[5]};
    const std::vector<const Sprite*> tallAmidStrips{&tall[0], &strips[0], &strips[5]};
    ShowFrame(allStrips);
    const glm::ivec2 firstSize = _atlas.Size();

    for (int round = 0; round < 3; ++round) {
        ShowFrame(tallAmidStrips);
        ExpectFound(tallAmidStrips);
        ShowFrame(allStrips);
        ExpectFound(allStrips);
    }
    EXPECT_EQ(_atlas.Size(), firstSize);
}

TEST_F(AtlasTest, GrowsForAFrameThatShowsMoreAndGivesTheRoomBackAtTheNextLayingOut) {
    const std::vector<Sprite> strips = Blocks(10, 250);
    const std::vector<Sprite> tall = Blocks(1, 740);
    std::vector<const Sprite*> allStrips;
    for (const Sprite& strip : strips)
        allStrips.push_back(&strip);
    ShowFrame({allStrips[0]});
    const glm::ivec2 firstSize = _atlas.Size();

    ShowFrame(allStrips);
    EXPECT_GT(_atlas.Size().y, firstSize.y);
    ExpectFound(allStrips);

    // The tall block is taller than the rows left below the strips.
    ShowFrame({allStrips[0], &tall[0]});
    EXPECT_EQ(_atlas.Size(), firstSize);
    ExpectFound({allStrips[0], &tall[0]});
}

TEST_F(AtlasTest, GivesTheRoomOfABusyFrameBackOnceASecondShowsLittle) {
    // Ten strips take 2000 rows. Six blocks of 300 take 1024, and six more beside them 1280: play goes by turns
    // between neighbouring heights, so from the next height up the texture does not shrink.
    const struct {
        int BlockHeight;
        std::vector<std::pair<int, int>> BusyFrames; ///< the blocks from and to
        bool IsGivenBack;
    } cases[] = {{250, {{0, 10}}, true}, {300, {{0, 6}, {6, 12}}, false}};
    for (const auto& [height, busyFrames, isGivenBack] : cases) {
        Atlas atlas{_font, _workers, 1, 16384};
        const std::vector<Sprite> blocks = Blocks(12, height);
        const auto show = [&](int from, int to) {
            for (int pass = 0; pass < 2; ++pass) {
                atlas.BeginFrame(true);
                for (int i = from; i < to; ++i)
                    atlas.FindSprite(blocks[static_cast<std::size_t>(i)], SpriteFilter::None, Vec2(1));
                atlas.Fill();
            }
            atlas.TakeChanges();
        };
        show(0, 1);
        const glm::ivec2 firstSize = atlas.Size();
        for (const auto& [from, to] : busyFrames)
            show(from, to);
        const glm::ivec2 busySize = atlas.Size();
        ASSERT_GT(busySize.y, firstSize.y) << height;
        for (int frame = 0; frame < 120; ++frame)
            show(0, 1);
        EXPECT_EQ(atlas.Size(), isGivenBack ? firstSize : busySize) << height;
        atlas.BeginFrame(true);
        EXPECT_NE(atlas.FindSprite(blocks[0], SpriteFilter::None, Vec2(1)), nullptr) << height;
    }
}

} // namespace
} // namespace engine
