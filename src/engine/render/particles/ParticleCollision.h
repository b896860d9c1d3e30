#pragma once

#include <functional>
#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

namespace engine {

class SceneObject;

/// Where a particle hit something, in world space.
struct ParticleCollision {
    Vec2 Intersection;
    Vec2 Normal;
    SceneObject* Other;
};

/// Finds the first thing on these layers between two points.
using ParticleRayCast = std::function<std::optional<ParticleCollision>(Vec2 from, Vec2 to, LayerMask layers)>;

} // namespace engine
