/*
 * Remembers the line's points at construction and derives every scaled shape from them, so
 * repeated scaling does not add up.
 */
#include "screens/PulseLine.h"

#include "engine/render/lines/LineRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

PulseLine::Shape ShapeOf(const engine::LineRenderer& line) {
    return {line.Positions().begin(), line.Positions().end()};
}

} // namespace

PulseLine::PulseLine(engine::LineRenderer& line, engine::Tweens& tweens)
    : _line(line), _tweens(tweens), _authored(ShapeOf(line)) {}

PulseLine::Shape PulseLine::Scaled(float factor) const {
    Shape shape = _authored;
    for (engine::Vec2& point : shape)
        point.y *= factor;
    return shape;
}

void PulseLine::Set(const Shape& shape) {
    // A move still running would overwrite the new shape at its next step.
    _move.Kill();
    _line.SetPositions(shape);
}

engine::Tween PulseLine::MoveTo(Shape shape, float duration) {
    auto blend = [this, from = ShapeOf(_line), to = std::move(shape)](float fraction) {
        Shape points = from;
        // Only heights blend, from 2 to 6 at fraction 0.5 giving 4. The target needs at least as
        // many points as the line shows.
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i].y = engine::LerpUnclamped(from[i].y, to[i].y, fraction);
        _line.SetPositions(points);
    };
    return _move.Replace(_tweens.FromTo(0.0f, 1, duration, std::move(blend)));
}

} // namespace game
