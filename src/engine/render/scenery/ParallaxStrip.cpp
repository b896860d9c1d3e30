/*
 * Draws a plain fill below a row of sprite tiles that covers the visible width. The parallax is
 * applied first, because all that follows is laid out in the layer's space.
 */
#include "engine/render/scenery/ParallaxStrip.h"

#include <cmath>

#include "engine/data/Fields.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {

void ParallaxStrip::Draw(Painter& painter) {
    _parallax.Apply(painter, *this);
    const Rect visible = painter.VisibleRect();
    const Vec2 size = _sprite->WorldSize();
    const Rect tile = _sprite->RectAroundPivot(size);
    const float bottom = _fillDepth > 0 ? tile.Min().y - _fillDepth : std::min(visible.Min().y, tile.Min().y);
    // The fill reaches one pixel up into the tiles, which are drawn over it, so no gap shows
    // between them.
    painter.FillRect(
        Rect::FromCorners({visible.Min().x, bottom}, {visible.Max().x, tile.Min().y + painter.PixelSize()}),
        _fillColor * _color);
    const auto edge = [&](float index) { return tile.Min().x + index * size.x; };
    // Starts with the tile that contains the left side of the view: with a tile edge at -2, a
    // width of 4 and the view from 5, the index is 1 and its edge 2.
    for (float i = std::floor((visible.Min().x - tile.Min().x) / size.x); edge(i) < visible.Max().x; ++i)
        painter.DrawSprite(*_sprite, Rect::FromCorners({edge(i), tile.Min().y}, {edge(i + 1), tile.Max().y}), _color);
}

void ParallaxStrip::Load(Fields& fields) {
    Drawable::Load(fields);
    _parallax.Load(fields);
    fields.Require("Sprite", _sprite);
    fields.Read("Color", _color);
    fields.Read("FillColor", _fillColor);
    fields.Read("FillDepth", _fillDepth);
}

} // namespace engine
