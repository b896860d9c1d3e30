/*
 * Converts vectors between the engine's type and Box2D's, component by component, unscaled.
 */
#pragma once

#include <box2d/box2d.h>

#include "engine/base/Math.h"

namespace engine {

inline b2Vec2 ToNative(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromNative(b2Vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace engine
