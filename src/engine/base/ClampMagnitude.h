#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The vector, shortened to `maxLength` when it is longer.
inline Vec2 ClampMagnitude(Vec2 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

} // namespace engine
