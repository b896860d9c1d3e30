/*
 * Finds where two posed shapes come within a margin, using the Box2D routine for that pair.
 * `FindTouch` puts the later variant index first and unpacks both shapes; `Collide` widens a copy
 * of the first, runs the routine and turns the manifold back into real distances.
 */
#include "engine/physics/shapes/ShapeTouch.h"

namespace engine {
namespace {

using Circle = b2CircleShape;
using Polygon = b2PolygonShape;
using Edge = b2EdgeShape;

// The solver's routine for each pair, which takes the kind that comes later in `Shape` first.
// clang-format off
constexpr auto RoutineFor(const Circle&, const Circle&) { return b2CollideCircles; }
constexpr auto RoutineFor(const Polygon&, const Circle&) { return b2CollidePolygonAndCircle; }
constexpr auto RoutineFor(const Polygon&, const Polygon&) { return b2CollidePolygons; }
constexpr auto RoutineFor(const Edge&, const Circle&) { return b2CollideEdgeAndCircle; }
constexpr auto RoutineFor(const Edge&, const Polygon&) { return b2CollideEdgeAndPolygon; }
// clang-format on

template <class First, class Second>
std::optional<ShapeTouch> Collide(First first, const b2Transform& firstPose, const Second& second,
                                  const b2Transform& secondPose, float margin) {
    // A one-sided edge ignores what is behind it. `first` is a copy, so the caller's edge stays
    // one-sided.
    if constexpr (std::is_same_v<First, Edge>)
        first.m_oneSided = false;
    first.m_radius += margin;
    b2Manifold manifold{};
    // Two edges have no routine: the manifold keeps its zero points and the answer is no touch.
    if constexpr (requires { RoutineFor(first, second); })
        RoutineFor(first, second)(&manifold, &first, firstPose, &second, secondPose);
    if (manifold.pointCount == 0)
        return std::nullopt;

    b2WorldManifold world{};
    // Without the margin the gap is real: circles of radius 1 with centres 2.05 apart meet under a
    // margin of 0.1, at separation 0.05.
    world.Initialize(&manifold, firstPose, first.m_radius - margin, secondPose, second.m_radius);
    const int deepest = manifold.pointCount > 1 && world.separations[1] < world.separations[0];
    // Box2D's normal runs from first to second, hence the sign.
    return ShapeTouch{FromNative(world.points[deepest]), -FromNative(world.normal), world.separations[deepest]};
}

} // namespace

std::optional<ShapeTouch> FindTouch(const Shape& first, const b2Transform& firstPose, const Shape& second,
                                    const b2Transform& secondPose, float margin) {
    if (first.index() >= second.index()) {
        const auto collide = [&](const auto& a, const auto& b) { return Collide(a, firstPose, b, secondPose, margin); };
        return std::visit(collide, first, second);
    }
    auto touch = FindTouch(second, secondPose, first, firstPose, margin);
    if (touch)
        touch->Normal = -touch->Normal;
    return touch;
}

} // namespace engine
