#pragma once

#include <optional>
#include <variant>

#include "engine/physics/Box2D.h"

namespace engine {

using Shape = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

/// Where two shapes meet, or a ray meets a shape.
struct ShapeTouch {
    Vec2 Point;
    Vec2 Normal;          ///< Towards the first shape, or the ray's origin.
    float Separation = 0; ///< Negative when they overlap.
};

/// The deepest point at which two shapes come within `margin` of each other. An edge touches from both its sides, but
/// never another edge.
std::optional<ShapeTouch> FindTouch(const Shape& first, const b2Transform& firstPose, const Shape& second,
                                    const b2Transform& secondPose, float margin);

} // namespace engine
