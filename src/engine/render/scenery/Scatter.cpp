/*
 * Places sprites by dividing x into cells and deriving each cell's presence, sprite, size and
 * position from hashed numbers. Drawing visits just the cells that could show in the view, so the
 * same cell gives the same result each time. When the object has a line, each sprite also takes
 * its height and tilt from the segment under it, and is left out where the line does not reach.
 */
#include "engine/render/scenery/Scatter.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/data/Fields.h"
#include "engine/render/Geometry.h"
#include "engine/render/Noise.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// These values are added to the seed times 8, so there must be no more than eight of them, or
// neighbouring seeds would share numbers.
enum Purpose { Presence, Kind, Place, Height, Scale };

struct Footing {
    float Height = 0;
    float Degrees = 0;
};

/// Nothing when the line does not pass under all of `x` ± `halfWidth`.
std::optional<Footing> FootingOn(std::span<const Vec2> line, float x, float halfWidth) {
    // These strict checks also ensure that the search below finds a point, and that it is not the
    // first one.
    if (line.empty() || x - halfWidth <= line.front().x || x + halfWidth >= line.back().x)
        return std::nullopt;
    const auto right = std::ranges::find_if(line, [x](Vec2 point) { return point.x > x; });
    const Vec2 left = *(right - 1);
    // Here `left.x` <= `x` < `right->x`, so the divisor is positive. Between (0, 0) and (4, 4), an
    // `x` of 1 gives height 1 and 45 degrees.
    const float slope = (right->y - left.y) / (right->x - left.x);
    return Footing{left.y + slope * (x - left.x), glm::degrees(std::atan(slope))};
}

} // namespace

void Scatter::Draw(Painter& painter) {
    const LineRenderer* line = Object().GetComponent<LineRenderer>();
    const Mat4 layer = _parallax.Apply(painter, *this);
    const Rect visible = painter.VisibleRect();
    // The widest possible sprite sets how far beyond the view cells are visited, so that sprites
    // do not pop in at its sides.
    float reach = 0;
    for (const Sprite* sprite : _sprites)
        reach = std::max(reach, sprite->WorldSize().x * _scale.Max);

    // On a line the cells are the world's, so nothing jumps when the line's points and its object trade an offset.
    const float originX = line ? Transform().Position().x : 0;
    const auto cellAt = [&](float x) { return static_cast<int>(std::floor((originX + x) / _spacing)); };
    for (int cell = cellAt(visible.Min().x - reach); cell <= cellAt(visible.Max().x + reach); ++cell) {
        if (Chance(cell, Presence) >= _density)
            continue;
        // With three sprites, a chance of 0.5 gives 1.5, which picks index 1.
        const Sprite& sprite =
            *_sprites[static_cast<std::size_t>(Chance(cell, Kind) * static_cast<float>(_sprites.size()))];
        const Vec2 size = sprite.WorldSize() * _scale.At(Chance(cell, Scale));
        // For cell 3, a chance of 0.5, a spread of 0.7 and a spacing of 2, the place is 6.7 before
        // the origin is taken off.
        const float x = (static_cast<float>(cell) + Chance(cell, Place) * _spread) * _spacing - originX;
        // Without a line, the default footing stands level at height 0.
        const std::optional<Footing> footing = line ? FootingOn(line->Positions(), x, size.x / 2) : Footing{};
        if (!footing)
            continue;
        const Vec2 position(x, footing->Height + _height.At(Chance(cell, Height)));
        painter.SetTransform(layer * PlaneTransform(position, footing->Degrees, Vec2(1)));
        painter.DrawSprite(sprite, sprite.RectAroundPivot(size), _color);
    }
}

void Scatter::Load(Fields& fields) {
    Drawable::Load(fields);
    _parallax.Load(fields);
    _sprites = RequireSprites(fields);
    fields.Read("Spacing", _spacing);
    // `Draw` divides by the spacing to find its cells.
    if (_spacing <= 0)
        fields.Node().Fail("\"Spacing\" must be positive");
    fields.Read("Density", _density);
    fields.Read("Spread", _spread);
    fields.Read("Height", _height);
    fields.Read("Scale", _scale);
    fields.Read("Color", _color);
    fields.Read("Seed", _seed);
}

float Scatter::Chance(int cell, int purpose) const {
    return HashToUnit(static_cast<std::uint32_t>(cell), static_cast<std::uint32_t>(_seed * 8 + purpose));
}

} // namespace engine
