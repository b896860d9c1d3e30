/*
 * Thins out raw points into the lines, loops and hulls that ShapeSet builds from. Loops and hulls
 * both start from a cleaned line. A loop is then turned counter-clockwise, while a hull loses its
 * flattest corner again and again until the rest stand out enough. Too little area or thickness
 * gives an empty list, which ShapeSet takes as no shape.
 */
#include "engine/physics/shapes/ShapeCleaning.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Twice the area of the triangle; positive when the way through its corners turns left.
float Turn(Vec2 first, Vec2 second, Vec2 third) {
    return (second.x - first.x) * (third.y - first.y) - (second.y - first.y) * (third.x - first.x);
}

float SignedArea(const std::vector<Vec2>& loop) {
    float twiceArea = 0;
    for (std::size_t i = 2; i < loop.size(); ++i)
        twiceArea += Turn(loop[0], loop[i - 1], loop[i]);
    return twiceArea / 2;
}

bool IsTooClose(Vec2 first, Vec2 second) {
    return glm::distance(first, second) < SmallestFeature;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    std::vector<Vec2> hull;
    // First the lower side, left to right, then the upper one on the way back; each drops its last
    // point, which starts the other.
    for (int side = 0; side < 2 && !points.empty(); ++side) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            // A turn of 0 goes too, so repeated points and those on a straight side leave no
            // corner.
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// The corner that stands out least from the line between its neighbours, and by how much.
std::pair<std::size_t, float> FlattestCorner(const std::vector<Vec2>& hull) {
    std::pair<std::size_t, float> flattest{0, INFINITY};
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 before = hull[(i + hull.size() - 1) % hull.size()];
        const Vec2 after = hull[(i + 1) % hull.size()];
        // Twice the area is base times height, so this is the corner's distance from the line.
        const float height = Turn(before, hull[i], after) / glm::distance(before, after);
        if (height < flattest.second)
            flattest = {i, height};
    }
    return flattest;
}

} // namespace

std::vector<Vec2> CleanLine(std::vector<Vec2> points) {
    // Has to come first: distances to NaN compare false, so IsTooClose would keep such points.
    std::erase_if(points, [](Vec2 point) { return !std::isfinite(point.x) || !std::isfinite(point.y); });
    points.erase(std::unique(points.begin(), points.end(), IsTooClose), points.end());
    return points;
}

std::vector<Vec2> CleanLoop(std::vector<Vec2> points) {
    points = CleanLine(std::move(points));
    while (points.size() > 1 && IsTooClose(points.front(), points.back()))
        points.pop_back();
    const float area = SignedArea(points);
    if (std::abs(area) < SmallestFeature * SmallestFeature)
        return {};
    if (area < 0)
        std::ranges::reverse(points);
    return points;
}

std::vector<Vec2> CleanHull(std::vector<Vec2> points, std::size_t maxCorners) {
    std::vector<Vec2> hull = ConvexHull(CleanLine(std::move(points)));
    while (hull.size() >= 3) {
        const auto [corner, height] = FlattestCorner(hull);
        // The height is at most the distance to either neighbour, so corners that pass are also
        // 0.01 or more from the next. A triangle 0.005 high loses its top, is down to two points
        // and comes out empty.
        if (hull.size() <= maxCorners && height >= SmallestFeature)
            return hull;
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(corner));
    }
    return {};
}

} // namespace engine
