#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class LineRenderer;
class Tweens;
} // namespace engine

namespace game {

/// A heartbeat line, whose points move up and down between shapes.
class PulseLine final {
public:
    using Shape = std::vector<engine::Vec2>;

    PulseLine(engine::LineRenderer& line, engine::Tweens& tweens);

    /// The points as the scene gives them.
    const Shape& Authored() const { return _authored; }
    /// The authored shape with its heights multiplied: 0 is the flat line.
    Shape Scaled(float factor) const;

    void Set(const Shape& shape);
    /// Moves from the shape that shows now, in place of a move that still runs.
    engine::Tween MoveTo(Shape shape, float duration);

private:
    engine::LineRenderer& _line;
    engine::Tweens& _tweens;
    Shape _authored;
    engine::Tween _move;
};

} // namespace game
