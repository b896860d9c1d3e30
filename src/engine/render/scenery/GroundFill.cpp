/*
 * Turns the visible part of a line into a stack of coloured bands and hangs an optional sprite
 * edge from both of its ends. Drawing first picks the points that matter into `_surface`, then
 * builds triangles for each band from them, and last draws the edges. Both buffers are members, so
 * their memory is reused from frame to frame.
 */
#include "engine/render/scenery/GroundFill.h"

#include "engine/data/Fields.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float NarrowestColumn = 6; ///< pixels

} // namespace

void GroundFill::Draw(Painter& painter) {
    const LineRenderer* line = Object().GetComponent<LineRenderer>();
    if (line == nullptr || !line->IsEnabled())
        return;
    painter.SetTransform(Transform().Matrix());
    const Rect visible = painter.VisibleRect();
    const float step = NarrowestColumn * painter.PixelSize();
    _surface.clear();
    for (const Vec2& point : line->Positions()) {
        // Only the last point at or left of the view survives as the start. With the view
        // beginning at 0 and points at -5, -2 and 1, the surface starts at -2.
        if (point.x <= visible.Min().x)
            _surface.clear();
        // Points closer than the step are dropped to save triangles, but the line's last point
        // always stays, so the fill reaches its end.
        const bool isKept =
            _surface.empty() || &point == &line->Positions().back() || glm::distance(point, _surface.back()) >= step;
        if (isKept)
            _surface.push_back(point);
        // A dropped point must not end the loop, or the surface could stop short of the right side
        // of the view.
        if (isKept && point.x >= visible.Max().x)
            break;
    }

    _vertices.clear();
    float depth = 0;
    for (const Band& band : _bands) {
        const auto top = [&](Vec2 point) { return PaintVertex{{point.x, point.y - depth}, band.Top}; };
        const auto bottom = [&](Vec2 point) {
            const float y = point.y - depth - band.Thickness;
            // The minimum keeps an endless band from turning upside down where the line runs below
            // the view.
            return PaintVertex{{point.x, band.Thickness > 0 ? y : std::min(y, visible.Min().y)}, band.Bottom};
        };
        for (std::size_t i = 1; i < _surface.size(); ++i) {
            const Vec2 left = _surface[i - 1];
            const Vec2 right = _surface[i];
            _vertices.insert(_vertices.end(),
                             {top(left), bottom(left), bottom(right), top(left), bottom(right), top(right)});
        }
        // With thicknesses of 2 and 3, the second band runs from 2 to 5 below the line.
        depth += band.Thickness;
    }
    painter.DrawTriangles(_vertices);
    if (_edge && !line->Positions().empty()) {
        DrawEdge(painter, line->Positions().front(), -1);
        DrawEdge(painter, line->Positions().back(), 1);
    }
}

void GroundFill::DrawEdge(Painter& painter, Vec2 end, float side) const {
    painter.SetTransform(Transform().Matrix() * PlaneTransform(end, 0, Vec2(side, 1)));
    const float bottom = painter.VisibleRect().Min().y;
    // The tiles overlap by a pixel, which hides their seams.
    const float step = std::max(_edge->WorldSize().y - painter.PixelSize(), painter.PixelSize());
    for (Rect tile = _edge->RectAroundPivot(_edge->WorldSize()); tile.Max().y > bottom; tile.Position.y -= step)
        painter.DrawSprite(*_edge, tile, {});
}

void GroundFill::Load(Fields& fields) {
    Drawable::Load(fields);
    fields.Require("Bands", _bands);
    fields.Read("Edge", _edge);
}

void GroundFill::Band::Load(Fields& fields) {
    fields.Read("Thickness", Thickness);
    fields.Require("Color", Top);
    // The top colour is the default, so a band without a bottom colour is plain.
    Bottom = Top;
    fields.Read("BottomColor", Bottom);
}

} // namespace engine
