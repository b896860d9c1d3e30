#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Random;

/// Breaks a rectangle into `count` convex polygons that cover it exactly, for `SpriteRenderer::SetPiece`.
/// At an `irregularity` of 0 every cut is straight through the middle; at 1 cuts are slanted and off centre.
std::vector<std::vector<Vec2>> Fracture(const Rect& rect, int count, float irregularity, Random& random);

} // namespace engine
