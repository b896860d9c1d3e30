/*
 * Checks which triangles a draw list drops because something opaque is painted over them later.
 * Quads are added in painting order after Reset has set the picture's size, DropCovered then
 * changes the list in place, and the area that remains in each fill mode is compared with the
 * expected one.
 */
#include "engine/render/gl/DrawList.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Geometry.h"

namespace engine {
namespace {

constexpr Pixel Flat{200, 100, 50, 255};
constexpr Pixel Dark{20, 10, 5, 255};

// Uv is the position divided by 100, so a vertex that a cut creates can be checked by its place
// alone. A different top colour shades the quad.
void AddQuad(DrawList& list, const Rect& rect, FillMode mode, Pixel top = Flat) {
    const auto [a, b, c, d] = CornersOf(rect);
    const DrawVertex quad[] = {
        {a, a / 100.0f, Flat}, {b, b / 100.0f, Flat}, {c, c / 100.0f, top}, {d, d / 100.0f, top}};
    list.AddPolygon(quad, mode);
}

float AreaOf(const DrawList& list, FillMode mode) {
    float area = 0;
    for (const DrawBatch& batch : list.Batches()) {
        for (int i = batch.First; i < batch.First + batch.Count && batch.Mode == mode; i += 3) {
            const auto corner = [&](int offset) { return list.Vertices()[static_cast<std::size_t>(i + offset)]; };
            // The cross product is twice the triangle's area, halved on return; the absolute value
            // makes the winding irrelevant.
            area += std::abs(Cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position));
        }
    }
    return area / 2;
}

TEST(DrawListTest, DropsWhatALaterOpaqueFillPaintsOver) {
    struct Case {
        const char* Name;
        Rect Quad;
        Pixel Top;
        FillMode Cover;
        float KeptArea;
    };
    // The cover is the bottom half of a picture of 100 x 100 pixels; a cut leaves a pixel of margin below its top.
    const Case cases[] = {
        {"wholly under", Rect::FromCorners({10, 10}, {30, 40}), Flat, FillMode::PlainOpaque, 0},
        {"reaching below the picture", Rect::FromCorners({10, -20}, {30, 40}), Flat, FillMode::PlainOpaque, 0},
        {"half under", Rect::FromCorners({10, 30}, {30, 70}), Flat, FillMode::PlainOpaque, 20 * 21},
        {"half under, shaded", Rect::FromCorners({10, 30}, {30, 70}), Dark, FillMode::PlainOpaque, 800},
        {"under a translucent fill", Rect::FromCorners({10, 10}, {30, 40}), Flat, FillMode::Plain, 600},
        {"above", Rect::FromCorners({10, 60}, {30, 90}), Flat, FillMode::PlainOpaque, 600},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Reset({100, 100});
        AddQuad(list, test.Quad, FillMode::Textured, test.Top);
        AddQuad(list, Rect::FromCorners({0, 0}, {100, 50}), test.Cover);
        const DrawList before = list;
        list.DropCovered();
        // The half covered quad reaches from 30 to 70 and is cut at 49, one pixel below the
        // cover's top, which leaves 20 * 21. The shaded one is kept whole, 20 * 40 = 800.
        EXPECT_NEAR(AreaOf(list, FillMode::Textured), test.KeptArea, 0.01f) << test.Name;
        EXPECT_EQ(AreaOf(list, test.Cover), AreaOf(before, test.Cover)) << test.Name;
        for (const DrawVertex& vertex : list.Vertices())
            EXPECT_LT(glm::distance(vertex.Uv, vertex.Position / 100.0f), 1e-6f) << test.Name;
    }
}

TEST(DrawListTest, ACoverHidesWhatCameBeforeItOnly) {
    DrawList list;
    list.Reset({100, 100});
    AddQuad(list, Rect::FromCorners({10, 10}, {30, 40}), FillMode::Plain);
    const Rect whole = Rect::FromCorners({0, 0}, {100, 100});
    // The cover counts from this place in the order: the quad before it goes, the textured one
    // after it stays although it lies wholly inside.
    list.AddCover(CornersOf(whole));
    AddQuad(list, whole, FillMode::Textured);
    AddQuad(list, Rect::FromCorners({10, 10}, {30, 40}), FillMode::PlainOpaque);
    list.DropCovered();
    EXPECT_EQ(AreaOf(list, FillMode::Plain), 0);
    // The small opaque quad hides only a part in the middle, and the textured one keeps its full
    // area.
    EXPECT_EQ(AreaOf(list, FillMode::Textured), 100 * 100);
    EXPECT_EQ(AreaOf(list, FillMode::PlainOpaque), 600);
}

} // namespace
} // namespace engine
