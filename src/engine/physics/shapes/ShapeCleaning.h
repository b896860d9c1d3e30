#pragma once

#include <vector>

#include "engine/base/Math.h"

/// The solver aborts on points that nearly coincide and on shapes without area, so every shape passes through here.
namespace engine {

/// The smallest length, or thickness, that a shape may have.
inline constexpr float SmallestFeature = 0.01f;

/// The path without the points that are not finite or lie too close to the one before.
std::vector<Vec2> CleanLine(std::vector<Vec2> points);
/// The same for a closed path, counter-clockwise; empty when it encloses nothing.
std::vector<Vec2> CleanLoop(std::vector<Vec2> points);
/// The convex hull, counter-clockwise, without its least telling corners; empty when it is too thin.
std::vector<Vec2> CleanHull(std::vector<Vec2> points, std::size_t maxCorners);

} // namespace engine
