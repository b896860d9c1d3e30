/*
 * Draws small scenes into an offscreen window and checks single pixels. A scene comes from JSON
 * objects or from a painting callback; Draw renders one frame and stores the picture, and ColorAt
 * looks up world positions in that stored copy, so a change shows only after another Draw. The
 * camera and sprite tests at the end do without a window.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <span>
#include <thread>

#include "engine/data/AssetError.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/atlas/Raster.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

// Lets a test paint with a lambda. Paint has to be set before the first frame, since calling an
// empty std::function throws.
class PaintedBy final : public Drawable {
public:
    void Draw(Painter& painter) override { Paint(painter); }

    std::function<void(Painter&)> Paint;
};

/// A square window, so the wide screen is letterboxed. One world unit is 18 pixels.
class RendererTest : public testing::Test {
protected:
    // Blue therefore means that nothing was painted inside the camera's view, and black that the
    // point lies outside it.
    RendererTest() { _game.Make(R"({"Camera": {"Background": "#0000ff", "Layers": ["Default"]}})"); }

    void Draw() {
        _game.Engine.Renderer().Draw(_window);
        _picture = _window.ReadPixels();
    }

    std::string ColorAt(float x, float y) const {
        // The world's origin is at pixel (160, 160), and y is turned over because rows count
        // downwards: (5, 0) reads column 250, row 160. Points must stay less than about 8.8 units
        // from the origin on both axes to lie in the picture.
        const Pixel pixel = _picture.At(static_cast<int>(160 + x * 18), static_cast<int>(160 - y * 18));
        return fmt::format("#{:02x}{:02x}{:02x}", pixel.R, pixel.G, pixel.B);
    }

    const Sprite& Disc() { return _game.Engine.Renderer().Sprites().Get("ui/kit/circle"); }
    void Paint(std::function<void(Painter&)> paint) {
        _game.Make("{}").AddComponent<PaintedBy>().Paint = std::move(paint);
    }

    TestEngine _game;
    Window _window{{.Title = "", .Size = {320, 320}, .Offscreen = true}};
    Raster _picture;
};

TEST_F(RendererTest, DrawsTheCamerasLayersInOrderBetweenBlackBars) {
    _game.Make(R"({"children": {
        "Front": {"SpriteRenderer": {"Sprite": "ui/kit/circle", "Color": "#ff0000", "Size": 1, "Order": 1}},
        "Back": {"SpriteRenderer": {"Sprite": "ui/kit/circle", "Color": "#00ff00", "Size": 4}},
        "Added": {"position": [5, 0],
                  "SpriteRenderer": {"Sprite": "ui/kit/circle", "Color": "#ff0000", "Size": 2, "Additive": true}},
        "Unseen": {"layer": "UI", "SpriteRenderer": {"Sprite": "ui/kit/circle", "Size": 9, "Order": 2}}}})");
    Draw();
    EXPECT_EQ(ColorAt(0, 0), "#ff0000");
    EXPECT_EQ(ColorAt(1, 0), "#00ff00");
    // Red is added to the blue background; an ordinary blend would leave pure red.
    EXPECT_EQ(ColorAt(5, 0), "#ff00ff");
    // The view takes 180 of the 320 rows, 10 units, so it ends at y = 5: 4.9 falls on row 71 and
    // 5.1 on row 68, within the bar.
    EXPECT_EQ(ColorAt(0, 4.9f), "#0000ff");
    EXPECT_EQ(ColorAt(0, 5.1f), "#000000");
    EXPECT_EQ(_game.Engine.Renderer().DrawCalls(), 1);
    // The upper bar is (320 - 180) / 2 = 70 rows high, so this point is the top edge of the view.
    EXPECT_NEAR(_window.ToScreen({0.5f, 70.0f / 320}, {1280, 720}).y, 720, 0.01f);
}

TEST_F(RendererTest, MasksAndEffectsChangeOnlyTheirPart) {
    _game.Make(R"({"children": {
        "Mask": {"rotation": 90, "SpriteMask": {"Size": [8, 1], "BackOrder": -1, "FrontOrder": 0}},
        "Beam": {"SpriteRenderer": {"Sprite": "ui/kit/circle", "Size": 4, "Order": -1, "Masked": true}},
        "Hit": {"position": [-5, 0], "SpriteRenderer": {"Sprite": "ui/kit/circle", "Size": 2},
                "SpriteEffect": {"Filter": "Negative"}}}})");
    Draw();
    // Turned by 90 degrees, the mask is a bar that reaches half a unit to each side of x = 0. The
    // beam's disc has a radius of 2, so (1, 0) would be white without the mask.
    EXPECT_EQ(ColorAt(0, 1), "#ffffff");
    EXPECT_EQ(ColorAt(1, 0), "#0000ff");
    EXPECT_EQ(ColorAt(-5, 0), "#000000");
}

TEST_F(RendererTest, AnOpaquePictureHidesWhatLiesBeneathOnlyWhileShownWhole) {
    const Sprite wall("wall", R"(<svg width="100" height="100" viewBox="0 0 100 100" data-opaque="true">
        <rect width="100" height="100" fill="#00ff00"/></svg>)");
    // The lambda holds this by reference, so the next Draw paints with the new value.
    float alpha = 1;
    Paint([&](Painter& painter) {
        painter.DrawSprite(Disc(), {{-1, -1}, {2, 2}}, {1, 0, 0, 1});
        painter.DrawSprite(wall, {{-4, -4}, {8, 8}}, {1, 1, 1, alpha});
    });
    Draw();
    EXPECT_EQ(ColorAt(0, 0), "#00ff00");
    alpha = 0.5f;
    Draw();
    // A half transparent wall must not count as a cover: the red disc beneath is still drawn and
    // gives half of the colour.
    EXPECT_EQ(ColorAt(0, 0), "#7f8000");
}

TEST_F(RendererTest, TextStandsOnItsBaselineInsideItsOutline) {
    const PlacedGlyph bar{U'l', {0, 0}};
    Paint([&](Painter& painter) { painter.DrawGlyphs({{&bar, 1}, 4, {}, 0.4f, {1, 0, 0, 1}}); });
    Draw();
    // Half the advance at size 4 is the middle of the letter. The three heights below then fall on
    // the letter, on its outline, which reaches 0.4 under the baseline, and beyond it.
    const float middle = _game.Engine.Renderer().Font().Advance(U'l') * 2;
    EXPECT_EQ(ColorAt(middle, 0.2f), "#ffffff");
    EXPECT_EQ(ColorAt(middle, -0.2f), "#ff0000");
    EXPECT_EQ(ColorAt(middle, -0.6f), "#0000ff");
}

TEST_F(RendererTest, KeepsDrawingWhenTheAtlasHasBeenFilledManyTimesOver) {
    PlacedGlyph glyph{U'A', {-8, -4}};
    float size = 0;
    Paint([&](Painter& painter) {
        painter.DrawGlyphs({{&glyph, 1}, size, {}, 0, {}});
        painter.DrawSprite(Disc(), {{6, -1}, {2, 2}}, {1, 0, 0, 1});
    });
    for (int frame = 0; frame < 600; ++frame) {
        glyph.Character = U'A' + static_cast<char32_t>(frame % 23);
        // The size grows in each frame, so no pair of letter and size comes twice and each frame
        // asks for a new glyph, at least 216 pixels in size.
        size = 12 + static_cast<float>(frame) / 100;
        Draw();
        ASSERT_EQ(ColorAt(7.5f, 0), "#ff0000") << frame;
    }
}

TEST_F(RendererTest, PicturesStayInPlaceWhileTheAtlasGrows) {
    std::vector<Sprite> blocks;
    for (int i = 0; i < 96; ++i) {
        blocks.emplace_back(fmt::format("block-{}", i), R"(<svg width="640" height="640" viewBox="0 0 640 640">
            <rect width="640" height="640" fill="#00ff00"/></svg>)");
    }
    bool isCrowded = false;
    Paint([&](Painter& painter) {
        // Each block is shown as large as it is rasterised, 160 pixels a side, so that all need a larger atlas.
        for (const Sprite& block : isCrowded ? std::span(blocks) : std::span<Sprite>())
            painter.DrawSprite(block, {{-2, -2}, Vec2(160.0f / 18)}, {1, 1, 1, 1});
        painter.DrawSprite(Disc(), {{-1, -1}, {2, 2}}, {1, 0, 0, 1});
    });
    Draw();
    ASSERT_EQ(ColorAt(0, 0), "#ff0000");
    isCrowded = true;
    // The disc has to be right in every frame, while the blocks have these 0.6 s or more of real
    // time to appear and are checked only afterwards.
    for (int frame = 0; frame < 30; ++frame) {
        Draw();
        ASSERT_EQ(ColorAt(0, 0), "#ff0000") << frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(ColorAt(5, 5), "#00ff00");
}

TEST(CameraTest, ConvertsPointsAndReportsVisibilityWithoutAWindow) {
    TestEngine game;
    const auto& camera = game.Make(R"({"position": [100, 1, -10], "Camera": {}})").RequireComponent<Camera>();
    // The screen shows 10 units in 720 pixels, 72 for each: its top is at 1 + 5 = 6, and one unit
    // to the right is 640 + 72 = 712.
    EXPECT_LT(glm::distance(camera.ScreenToWorld({640, 720}), {100, 6}), 1e-3f);
    EXPECT_LT(glm::distance(camera.WorldToScreen({101, 1}), {712, 360}), 1e-2f);

    SceneObject& disc =
        game.Make(R"({"position": [109.5, 0], "SpriteRenderer": {"Sprite": "ui/kit/circle", "Size": 1}})");
    // The view ends at about x = 108.89. The disc begins at 109.0, just outside, and at 108.5 once
    // it is scaled by 2.
    EXPECT_FALSE(disc.RequireComponent<SpriteRenderer>().IsVisible());
    disc.Transform().SetLocalScale(2);
    EXPECT_TRUE(disc.RequireComponent<SpriteRenderer>().IsVisible());
}

TEST(SpriteTest, ReadsItsRootElementAndRefusesBadData) {
    const Sprite sprite("a",
                        R"(<svg stroke-width="9" viewBox="0 0 40 20" data-pivot="10 5" data-border="1 2 3 4"></svg>)");
    EXPECT_EQ(sprite.Size(), Vec2(40, 20));
    // The pivot is a fraction of the size, with y counted from the bottom: 10 / 40 and 1 - 5 / 20.
    EXPECT_EQ(sprite.Pivot(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(sprite.Border().Bottom, 4);
    // Nothing at all, a root without a viewBox, and a pivot with one number instead of two.
    for (const char* svg : {"", "<svg>", R"(<svg viewBox="0 0 1 1" data-pivot="1">)"})
        EXPECT_THROW(Sprite("a", svg), std::invalid_argument) << svg;
    EXPECT_THROW(TestEngine().Make(R"({"SpriteRenderer": {"Sprite": "no/such"}})"), AssetError);
}

} // namespace
} // namespace engine
