#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Transform;

/// How the space of a collider lies in the unscaled axes of what carries it.
struct Placement {
    Vec2 Origin{0};
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    float RadiusScale = 1;

    /// `carrier` is `transform` itself or lies above it.
    static Placement Of(const Transform& transform, Vec2 offset, const Transform& carrier);

    std::vector<Vec2> Apply(std::span<const Vec2> points) const;
    /// Too alike for building the shapes anew to be worth it.
    bool IsCloseTo(const Placement& other) const;
};

} // namespace engine
