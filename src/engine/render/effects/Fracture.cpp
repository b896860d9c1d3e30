/*
 * Splits a rectangle by cutting the largest piece in two until there are enough pieces; a count of
 * 1 or less gives the rectangle whole. Each cut is a straight line, so convex pieces stay convex.
 * Area picks the piece, and two calls of Cut with opposite normals give its halves.
 */
#include "engine/render/effects/Fracture.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Random.h"
#include "engine/render/Geometry.h"

namespace engine {
namespace {

using Polygon = std::vector<Vec2>;

constexpr float LargestSlant = 1.2f; ///< radians
constexpr float LargestShift = 0.4f; ///< of the way from the centre to a corner

float Area(const Polygon& polygon) {
    float doubled = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        doubled += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return doubled / 2;
}

/// The part on the side of `point` to which `normal` points.
Polygon Cut(const Polygon& polygon, Vec2 point, Vec2 normal) {
    Polygon part;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from - point, normal);
        const float toDepth = glm::dot(to - point, normal);
        if (fromDepth >= 0)
            part.push_back(from);
        // Only a true crossing adds a corner: depths of 3 and -1 put it at 3 / 4 of the way. A
        // corner right on the line has depth 0 and goes to both parts.
        if (fromDepth * toDepth < 0)
            part.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return part;
}

} // namespace

std::vector<Polygon> Fracture(const Rect& rect, int count, float irregularity, Random& random) {
    const auto corners = CornersOf(rect);
    std::vector<Polygon> pieces{Polygon(corners.begin(), corners.end())};
    while (std::ssize(pieces) < count) {
        Polygon& largest = *std::ranges::max_element(pieces, {}, Area);
        const Rect bounds = BoundsOf(largest);
        const Vec2 size = bounds.Size;
        // The normal follows the longer side, so the cut runs across it and pieces do not become
        // slivers.
        const float angle =
            (size.x >= size.y ? 0 : glm::radians(90.0f)) + (random.Value() * 2 - 1) * irregularity * LargestSlant;
        const Vec2 normal(std::cos(angle), std::sin(angle));
        const Vec2 centre =
            std::accumulate(largest.begin(), largest.end(), Vec2(0)) / static_cast<float>(largest.size());
        const Vec2 point = glm::mix(centre, largest.front(), random.Value() * irregularity * LargestShift);
        // The other half must be cut before `largest` is overwritten, and added last, since
        // push_back may move the pieces and leave the reference dangling.
        Polygon other = Cut(largest, point, -normal);
        largest = Cut(largest, point, normal);
        pieces.push_back(std::move(other));
    }
    return pieces;
}

} // namespace engine
