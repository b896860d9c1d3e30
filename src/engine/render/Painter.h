#pragma once

#include <span>

#include "engine/base/Math.h"
#include "engine/render/SpriteFilter.h"

namespace engine {

class Atlas;
class DrawList;
class Sprite;
struct AtlasImage;
struct GlyphRun;

/// A corner of a triangle.
struct PaintVertex {
    Vec2 Position;
    engine::Color Color;
    Vec2 Uv{}; ///< 0..1 across the sprite, from its bottom left; unused without a sprite
};

/// What a `Drawable` draws with. Later calls cover earlier ones. Coordinates are local to the current transform,
/// y points up, and colours are not premultiplied. Each drawable starts with no transform and no clip.
class Painter final {
public:
    Painter(Atlas& atlas, DrawList& list) : _atlas(atlas), _list(list) {}

    /// Starts a drawable.
    void Begin(const Mat4& worldToPixels);
    /// Local to world space. The projection is orthographic, so a turn about x or y foreshortens.
    void SetTransform(const Mat4& localToWorld);
    /// Cuts everything to a rectangle in local coordinates, within any earlier clip.
    void PushClip(const Rect& rect);
    void PopClip();
    /// While on, colours are added to the picture instead of covering it.
    void SetAdditive(bool additive) { _isAdditive = additive; }
    void SetFilter(SpriteFilter filter) { _filter = filter; }
    /// False when nothing inside `rect` could be seen.
    bool IsVisible(const Rect& rect) const;
    /// The bounding box, in local coordinates, of all that can be seen.
    Rect VisibleRect() const;
    /// The local length that covers one pixel of the window.
    float PixelSize() const;

    /// Stretches the whole sprite over `rect`.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
    /// Nine-slice: the borders keep their size, `borderScale` local units per SVG unit, and shrink if `rect` is too
    /// small.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
    /// Repeats the sprite from the bottom left of `rect`.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Color color, Vec2 tileSize);
    void FillRect(const Rect& rect, Color color);
    /// Three vertices per triangle, textured when a sprite is given.
    void DrawTriangles(std::span<const PaintVertex> vertices, const Sprite* sprite = nullptr);
    /// All outlines first, then all faces.
    void DrawGlyphs(const GlyphRun& run);

private:
    Vec2 ToPixels(Vec2 point) const { return _origin + _axisX * point.x + _axisY * point.y; }
    /// Pixels per local unit along each axis.
    Vec2 Scale() const { return {glm::length(_axisX), glm::length(_axisY)}; }
    /// The picture for a sprite that is shown at `size`, or null when there is nothing to draw.
    const AtlasImage* ImageFor(const Sprite& sprite, Vec2 size);
    /// Stretches the `part` (0..1) of a picture over `rect`.
    void DrawPart(const AtlasImage& image, const Rect& part, const Rect& rect, Color color);
    void DrawHull(const AtlasImage& image, const Rect& rect, Color color);
    void DrawPlainTriangles(std::span<const PaintVertex> vertices);
    void DrawGlyphLayer(const GlyphRun& run, float outlineWidth, Color color);

    Atlas& _atlas;
    DrawList& _list;
    Mat4 _worldToPixels{1};
    Vec2 _origin{};
    Vec2 _axisX{};
    Vec2 _axisY{};
    SpriteFilter _filter = SpriteFilter::None;
    bool _isAdditive = false;
};

} // namespace engine
