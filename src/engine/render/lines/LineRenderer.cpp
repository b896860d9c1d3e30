/*
 * Turns the positions into stroke points that carry their distance from the start, then draws each
 * stripe and finally the line itself through the same Stroke. The point buffer is shared by these
 * passes: Draw fills in positions and distances once, and DrawStripe overwrites width and colour
 * for each pass.
 */
#include "engine/render/lines/LineRenderer.h"

#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

StrokeStyle ReadStyle(Fields& fields) {
    StrokeStyle style;
    fields.Read("Sprite", style.Sprite);
    fields.Read("TileLength", style.TileLength);
    fields.Read("Offset", style.Offset);
    fields.Read("RoundCaps", style.RoundCaps);
    return style;
}

} // namespace

void LineRenderer::Draw(Painter& painter) {
    _points.clear();
    for (const Vec2 position : _positions) {
        const float distance =
            _points.empty() ? 0 : _points.back().Distance + glm::distance(_points.back().Position, position);
        _points.push_back({position, 0, {}, distance});
    }
    // The total length is the divisor in DrawStripe, so a single point or points that all coincide
    // must stop here.
    if (_points.empty() || _points.back().Distance == 0)
        return;
    painter.SetTransform(Transform().Matrix());
    painter.SetAdditive(_isAdditive);
    for (const Stripe& stripe : _stripes)
        DrawStripe(painter, stripe.Width, stripe.Width, stripe.Colors, stripe.Style);
    DrawStripe(painter, _startWidth, _endWidth, _colors, _style);
}

void LineRenderer::Load(Fields& fields) {
    Drawable::Load(fields);
    fields.Read("Points", _positions);
    fields.Read("Width", _startWidth);
    // Set before EndWidth is read, so that data giving only Width makes a line of even width.
    _endWidth = _startWidth;
    fields.Read("EndWidth", _endWidth);
    fields.Read("Color", _colors);
    fields.Read("Additive", _isAdditive);
    _style = ReadStyle(fields);
    fields.Read("Stripes", _stripes);
}

void LineRenderer::Stripe::Load(Fields& fields) {
    fields.Require("Width", Width);
    fields.Read("Color", Colors);
    Style = ReadStyle(fields);
}

void LineRenderer::DrawStripe(Painter& painter, float startWidth, float endWidth, const Gradient& colors,
                              const StrokeStyle& style) {
    for (StrokePoint& point : _points) {
        const float along = point.Distance / _points.back().Distance;
        point.Width = LerpUnclamped(startWidth, endWidth, along);
        point.Color = colors.Evaluate(along) * _tint;
    }
    _stroke.Draw(painter, _points, style);
}

} // namespace engine
