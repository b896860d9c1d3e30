/*
 * Turns drawing calls in local coordinates into polygons in pixels for the draw list. `Begin` has
 * to come first, as it stores the matrix that `SetTransform` folds into an origin and two axes;
 * placement, scale and visibility are all worked out from those three. Textured calls ask the
 * atlas for a picture that suits the size on screen, draw nothing if there is none, and fit their
 * shape to the part of the sprite that the picture holds. Colours are premultiplied on the way.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Font.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/atlas/Atlas.h"
#include "engine/render/gl/DrawList.h"

namespace engine {
namespace {

constexpr float SmallestAlpha = 0.002f;
constexpr float SmallestEm = 3;  ///< pixels
constexpr float LargestEm = 400; ///< pixels; larger text is stretched
constexpr float OpaqueRim = 2;   ///< pixels

/// The local size of the whole sprite, as the first triangle that spans an area of it shows it.
Vec2 MappedSize(std::span<const PaintVertex> vertices) {
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec2 sideA = vertices[i + 1].Position - vertices[i].Position;
        const Vec2 sideB = vertices[i + 2].Position - vertices[i].Position;
        const Vec2 uvA = vertices[i + 1].Uv - vertices[i].Uv;
        const Vec2 uvB = vertices[i + 2].Uv - vertices[i].Uv;
        const float uvArea = std::abs(Cross(uvA, uvB));
        // Without an area in the sprite the division below fails, and without a local one there is
        // no size to measure.
        if (uvArea == 0 || Cross(sideA, sideB) == 0)
            continue;
        // Solves for the local lengths of one full step in u and in v. Sides (2, 0) and (0, 3)
        // with uvs (0.5, 0) and (0, 1) have a uv area of 0.5, which gives 2 / 0.5 = 4 by 1.5 / 0.5
        // = 3.
        return Vec2(glm::length(sideA * uvB.y - sideB * uvA.y), glm::length(sideB * uvA.x - sideA * uvB.x)) / uvArea;
    }
    // A size of zero makes `ImageFor` return null, so nothing is drawn.
    return {};
}

} // namespace

void Painter::Begin(const Mat4& worldToPixels) {
    _worldToPixels = worldToPixels;
    _filter = SpriteFilter::None;
    _isAdditive = false;
    _list.ResetClip();
    // Must follow the new matrix, since the axes and origin are computed from it here and not at
    // each draw.
    SetTransform(Mat4(1));
}

void Painter::SetTransform(const Mat4& localToWorld) {
    // Local points have z = 0, so the third column is not needed. The axes have w = 0 and
    // therefore ignore the shift in the projection.
    _axisX = Vec2(_worldToPixels * localToWorld[0]);
    _axisY = Vec2(_worldToPixels * localToWorld[1]);
    _origin = Vec2(_worldToPixels * localToWorld[3]);
}

void Painter::PushClip(const Rect& rect) {
    const Vec2 size = rect.Size;
    // The clip is handed over as a corner and two edges in pixels, so it can be slanted, and a
    // later `SetTransform` does not move it.
    _list.PushClip(ToPixels(rect.Min()), _axisX * size.x, _axisY * size.y);
}

void Painter::PopClip() {
    _list.PopClip();
}

bool Painter::IsVisible(const Rect& rect) const {
    std::array<Vec2, 4> corners = CornersOf(rect);
    for (Vec2& corner : corners)
        corner = ToPixels(corner);
    // A zero cross product means that the drawable is edge-on or scaled to nothing, and has no
    // area to show.
    return Cross(_axisX, _axisY) != 0 && _list.IsVisible(corners);
}

Rect Painter::VisibleRect() const {
    const float determinant = Cross(_axisX, _axisY);
    if (determinant == 0)
        return {};
    std::array<Vec2, 4> corners = CornersOf({Vec2(0), _list.Size()});
    // Inverts `ToPixels` by Cramer's rule. With axes (2, 0) and (0, 2) and origin (10, 10), the
    // pixel (30, 50) gives (40, 80) / 4 = (10, 20).
    for (Vec2& corner : corners)
        corner = Vec2(Cross(corner - _origin, _axisY), Cross(_axisX, corner - _origin)) / determinant;
    return BoundsOf(corners);
}

float Painter::PixelSize() const {
    // The axis with more pixels per unit decides; the epsilon keeps a collapsed transform from
    // dividing by zero.
    return 1 / std::max({Scale().x, Scale().y, std::numeric_limits<float>::epsilon()});
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (color.A < SmallestAlpha || !IsVisible(rect))
        return;
    const AtlasImage* image = ImageFor(sprite, rect.Size);
    if (image == nullptr)
        return;
    const bool isOpaque = sprite.IsOpaque() && color.A >= 1 && !_isAdditive && _filter == SpriteFilter::None;
    // Filtering blends the picture's outermost texels with the clear ones around it.
    const Vec2 texels = glm::abs(image->UvScale) * Vec2(_atlas.Size());
    // The inset is the larger of two pixels and one texel, in local units. At 50 pixels per unit,
    // a sprite 4 wide with 50 texels gets max(0.04, 0.08) = 0.08.
    const Vec2 rim = glm::max(Vec2(OpaqueRim) / Scale(), glm::abs(rect.Size) / texels);
    // A mirrored `rect` has a negative size, so its corners are sorted before the inset.
    const Vec2 low = glm::min(rect.Min(), rect.Max()) + rim;
    const Vec2 high = glm::max(rect.Min(), rect.Max()) - rim;
    if (isOpaque && glm::all(glm::lessThan(low, high))) {
        std::array<Vec2, 4> corners = CornersOf(Rect::FromCorners(low, high));
        for (Vec2& corner : corners)
            corner = ToPixels(corner);
        _list.AddCover(corners);
    }
    DrawHull(*image, rect, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    if (color.A < SmallestAlpha || !IsVisible(rect))
        return;
    const Vec2 low(sprite.Border().Left, sprite.Border().Bottom);
    const Vec2 high(sprite.Border().Right, sprite.Border().Top);
    // Both axes shrink alike, which keeps corners round.
    float scale = borderScale;
    for (const int axis : {0, 1}) {
        const float borders = low[axis] + high[axis];
        // Borders of 10 and 10 in a width of 12 lower a scale of 1 to 0.6, which leaves 6 for
        // each. An axis without borders sets no limit and must not be divided by.
        if (borders > 0)
            scale = std::min(scale, rect.Size[axis] / borders);
    }
    const AtlasImage* image = scale > 0 ? ImageFor(sprite, sprite.Size() * scale) : nullptr;
    if (image == nullptr)
        return;
    // The same four grid lines per axis, first as fractions of the sprite and then as local
    // places; neighbouring lines bound a cell.
    const Vec2 parts[] = {Vec2(0), low / sprite.Size(), Vec2(1) - high / sprite.Size(), Vec2(1)};
    const Vec2 places[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* lines) {
                return Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            DrawPart(*image, cell(parts), cell(places), color);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Color color, Vec2 tileSize) {
    if (color.A < SmallestAlpha || !IsVisible(rect))
        return;
    const AtlasImage* image = ImageFor(sprite, tileSize);
    if (image == nullptr)
        return;
    const Rect visible = VisibleRect();
    // Limits the loops to tiles in view. For a `rect` from 0 to 10, tiles of 4 and a view from 5
    // to 9, they run from floor(1.25) = 1 up to, but without, ceil(2.25) = 3.
    const glm::ivec2 first = glm::floor((glm::max(visible.Min(), rect.Min()) - rect.Min()) / tileSize);
    const glm::ivec2 end = glm::ceil((glm::min(visible.Max(), rect.Max()) - rect.Min()) / tileSize);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Rect tile = Rect::FromCorners(rect.Min() + Vec2(x, y) * tileSize,
                                                glm::min(rect.Min() + Vec2(x + 1, y + 1) * tileSize, rect.Max()));
            // A tile cut off by the far edge shows the matching fraction: one from 8 to 10 with a
            // tile size of 4 shows half the sprite.
            DrawPart(*image, {Vec2(0), tile.Size / tileSize}, tile, color);
        }
    }
}

void Painter::FillRect(const Rect& rect, Color color) {
    if (color.A < SmallestAlpha || !IsVisible(rect))
        return;
    const auto [a, b, c, d] = CornersOf(rect);
    const PaintVertex vertices[] = {{a, color}, {b, color}, {c, color}, {a, color}, {c, color}, {d, color}};
    DrawPlainTriangles(vertices);
}

void Painter::DrawTriangles(std::span<const PaintVertex> vertices, const Sprite* sprite) {
    if (sprite == nullptr)
        return DrawPlainTriangles(vertices);
    const AtlasImage* image = ImageFor(*sprite, MappedSize(vertices));
    if (image == nullptr)
        return;
    // The atlas holds only the visible part of the sprite, so the triangles are cut to it.
    const Rect& bounds = image->Bounds;
    // A direction and an offset per side: u ≥ min, then -u ≥ -max, which is u ≤ max, and the same
    // for v.
    const HalfPlane sides[] = {
        {{1, 0}, bounds.Min().x}, {{-1, 0}, -bounds.Max().x}, {{0, 1}, bounds.Min().y}, {{0, -1}, -bounds.Max().y}};
    std::vector<DrawVertex> polygon;
    // One or two vertices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        polygon.clear();
        for (const PaintVertex& vertex : vertices.subspan(i, 3))
            polygon.push_back({ToPixels(vertex.Position), vertex.Uv, PremultipliedPixel(vertex.Color, _isAdditive)});
        for (const HalfPlane& side : sides)
            ClipPolygon(polygon, side, &DrawVertex::Uv);
        // Has to wait until after the cuts, which compare against bounds in the sprite's own 0..1
        // coordinates.
        for (DrawVertex& vertex : polygon)
            vertex.Uv = image->UvAt(vertex.Uv);
        _list.AddPolygon(polygon);
    }
}

void Painter::DrawGlyphs(const GlyphRun& run) {
    if (run.OutlineWidth > 0)
        DrawGlyphLayer(run, run.OutlineWidth, run.OutlineColor);
    DrawGlyphLayer(run, 0, run.Color);
}

const AtlasImage* Painter::ImageFor(const Sprite& sprite, Vec2 size) {
    // Pixels per unit of the sprite: 100 units shown 2 local units wide, at 50 pixels per unit,
    // give 1.
    const Vec2 scale = Scale() * glm::abs(size) / sprite.Size();
    // `isnormal` turns away zero, infinity and NaN, so a sprite or target without a size ends here
    // too.
    const bool hasArea = std::isnormal(scale.x) && std::isnormal(scale.y);
    return hasArea ? _atlas.FindSprite(sprite, _filter, scale) : nullptr;
}

void Painter::DrawPart(const AtlasImage& image, const Rect& part, const Rect& rect, Color color) {
    const Rect held =
        Rect::FromCorners(glm::max(part.Min(), image.Bounds.Min()), glm::min(part.Max(), image.Bounds.Max()));
    Rect place = rect;
    for (const int axis : {0, 1}) {
        // A part without width is a seam of the picture, stretched over all of `rect`.
        const float span = part.Size[axis];
        if (std::abs(span) < 1e-6f)
            continue;
        if (held.Size[axis] <= 0)
            return;
        // Shrinks the place along with the part. If 0 to 0.5 is shown over 10 to 20 and the
        // picture starts at 0.1, the stretch is 20 and the place becomes 12 to 20.
        const float stretch = rect.Size[axis] / span;
        place.Position[axis] += (held.Min()[axis] - part.Min()[axis]) * stretch;
        place.Size[axis] = held.Size[axis] * stretch;
    }
    const Pixel pixel = PremultipliedPixel(color, _isAdditive);
    std::array<DrawVertex, 4> quad;
    std::ranges::transform(CornersOf(place), CornersOf(held), quad.begin(), [&](Vec2 corner, Vec2 point) {
        return DrawVertex{ToPixels(corner), image.UvAt(point), pixel};
    });
    _list.AddPolygon(quad);
}

void Painter::DrawHull(const AtlasImage& image, const Rect& rect, Color color) {
    const Pixel pixel = PremultipliedPixel(color, _isAdditive);
    const auto vertex = [&](float x, float y) {
        // `mix` also extrapolates. Glyph hulls are in pixels from the pen, so their `rect` is one
        // pixel wide and x = 12 lands twelve pixels along.
        return DrawVertex{ToPixels(glm::mix(rect.Min(), rect.Max(), Vec2(x, y))), image.UvAt({x, y}), pixel};
    };
    // Two neighbouring cuts bound one upright-sided quad; fewer than two cuts draw nothing.
    for (std::size_t i = 1; i < image.Hull.size(); ++i) {
        const HullCut& left = image.Hull[i - 1];
        const HullCut& right = image.Hull[i];
        const DrawVertex quad[] = {vertex(left.X, left.Bottom), vertex(right.X, right.Bottom),
                                   vertex(right.X, right.Top), vertex(left.X, left.Top)};
        _list.AddPolygon(quad);
    }
}

void Painter::DrawPlainTriangles(std::span<const PaintVertex> vertices) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec2 corner = vertices[i].Position;
        area += std::abs(Cross(vertices[i + 1].Position - corner, vertices[i + 2].Position - corner)) / 2;
    }
    const bool isOpaque =
        !_isAdditive && std::ranges::all_of(vertices, [](const PaintVertex& v) { return v.Color.A >= 1; });
    // The cross product turns local area into pixels: 6 square units at 50 pixels per unit are
    // 15000. One mode then serves the whole batch.
    const FillMode mode = _list.PlainModeFor(area * std::abs(Cross(_axisX, _axisY)), isOpaque);
    std::array<DrawVertex, 3> triangle;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        std::ranges::transform(vertices.subspan(i, 3), triangle.begin(), [&](const PaintVertex& vertex) {
            return DrawVertex{ToPixels(vertex.Position), _atlas.WhiteUv(),
                              PremultipliedPixel(vertex.Color, _isAdditive)};
        });
        _list.AddPolygon(triangle, mode);
    }
}

void Painter::DrawGlyphLayer(const GlyphRun& run, float outlineWidth, Color color) {
    const float scale = 1 / PixelSize();
    // Written as a negation so that NaN is turned away too. It also stops a size of 0, by which
    // the code below divides.
    if (color.A < SmallestAlpha || !(run.Size * scale >= SmallestEm))
        return;
    const float em = std::min(std::round(run.Size * _atlas.RasterScale(scale)), LargestEm);
    // Upright text at its resting size lies exactly on the window's pixels.
    const Vec2 drift =
        glm::abs(_axisX - Vec2(_atlas.PixelRatio(), 0)) + glm::abs(_axisY - Vec2(0, _atlas.PixelRatio()));
    // Text held at the largest em is stretched, so it cannot match the window's pixels one to one.
    const bool isSnapped = drift.x + drift.y < 0.002f && em < LargestEm;
    // Local length of one pixel of the glyph's picture: exactly a window pixel when snapped,
    // otherwise for example 0.5 / 25 = 0.02.
    const float unit = isSnapped ? 1 / scale : run.Size / em;
    for (const PlacedGlyph& glyph : run.Glyphs) {
        // A generous box, from half an em before and below the pen to one and a half beyond it,
        // tested before the atlas is asked.
        if (!IsVisible({glyph.Position - run.Size / 2, Vec2(run.Size * 2)}))
            continue;
        // The outline goes from local units to the picture's pixels: 0.02 at size 0.5 and em 25 is
        // 1.
        const AtlasImage* image = _atlas.FindGlyph(glyph.Character, static_cast<int>(em), outlineWidth * em / run.Size);
        if (image == nullptr)
            continue;
        // `ToPixels` adds the origin again, which leaves a whole pixel: 10.4 with an origin of 3.3
        // becomes 10 + 3 - 3.3 = 9.7, and then 13. Rounding the two apart keeps the gaps between
        // letters the same wherever the text moves.
        const Vec2 pen =
            isSnapped ? (glm::round(glyph.Position * scale) + glm::round(_origin) - _origin) * unit : glyph.Position;
        DrawHull(*image, {pen, Vec2(unit)}, color);
    }
}

} // namespace engine
