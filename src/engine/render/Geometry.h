#pragma once

#include <array>
#include <cmath>
#include <span>

#include "engine/base/Math.h"

namespace engine {

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Counter-clockwise from the bottom left.
inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), Vec2(rect.Max().x, rect.Min().y), rect.Max(), Vec2(rect.Min().x, rect.Max().y)};
}

/// `points` must not be empty.
inline Rect BoundsOf(std::span<const Vec2> points) {
    Vec2 min = points.front();
    Vec2 max = min;
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

/// Moves to `position`, turns counter-clockwise by `degrees` and scales, all in the plane.
inline Mat4 PlaneTransform(Vec2 position, float degrees, Vec2 scale) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {{cosine * scale.x, sine * scale.x, 0, 0},
            {-sine * scale.y, cosine * scale.y, 0, 0},
            {0, 0, 1, 0},
            {position, 0, 1}};
}

} // namespace engine
