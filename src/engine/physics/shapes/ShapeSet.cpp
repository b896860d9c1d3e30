/*
 * Holds the solver shapes of one collider and answers geometric queries on them. The Add methods
 * clean their input and append entries in the set's own axes: none if too little is left, and one
 * per edge for loops and lines. MoveTo has to follow before a query, since it sets the pose and
 * the world boxes by which entries are ruled out early. A loop is stored as separate edges that
 * know no inside, so the point test and the rest height work from the edges that cross a given x.
 */
#include "engine/physics/shapes/ShapeSet.h"

#include <utility>

#include "engine/physics/shapes/ShapeCleaning.h"

namespace engine {
namespace {

/// The sine of the steepest slope, about 78 degrees, that counts as a top rather than a wall.
constexpr float SteepestTop = 0.98f;

bool AreNear(const b2AABB& first, const b2AABB& second, float margin) {
    return first.lowerBound.x - margin <= second.upperBound.x && second.lowerBound.x - margin <= first.upperBound.x &&
           first.lowerBound.y - margin <= second.upperBound.y && second.lowerBound.y - margin <= first.upperBound.y;
}

b2AABB BoundsOf(Vec2 from, Vec2 to) {
    return {ToNative(glm::min(from, to)), ToNative(glm::max(from, to))};
}

} // namespace

const b2Shape& ShapeSet::Entry::Native() const {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, Form);
}

void ShapeSet::Clear() {
    _entries.clear();
    // Forgets the pose, so that the next MoveTo fills in the boxes of new entries even at the same
    // spot.
    _placedAt.reset();
}

void ShapeSet::AddCircle(Vec2 center, float radius) {
    // Written this way round so that a NaN radius is turned away too.
    if (!(radius >= SmallestFeature))
        return;
    b2CircleShape circle;
    circle.m_p = ToNative(center);
    circle.m_radius = radius;
    _entries.push_back({circle});
}

void ShapeSet::AddHull(std::vector<Vec2> points) {
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : CleanHull(std::move(points), b2_maxPolygonVertices))
        corners.push_back(ToNative(corner));
    if (corners.empty())
        return;
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    _entries.push_back({polygon});
}

void ShapeSet::AddLoop(std::vector<Vec2> points) {
    points = CleanLoop(std::move(points));
    const auto at = [&points](std::size_t index) { return ToNative(points[index % points.size()]); };
    for (std::size_t i = 0; i < points.size(); ++i) {
        b2EdgeShape edge;
        // The edge runs from i + 1 to i + 2; the points before and after it let bodies slide over
        // the joins without catching. Of 4 points, i = 3 takes 3, 0, 1 and 2.
        edge.SetOneSided(at(i), at(i + 1), at(i + 2), at(i + 3));
        _entries.push_back({edge});
    }
}

void ShapeSet::AddLine(std::vector<Vec2> points) {
    points = CleanLine(std::move(points));
    for (std::size_t i = 1; i < points.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToNative(points[i - 1]), ToNative(points[i]));
        _entries.push_back({edge});
    }
}

bool ShapeSet::MoveTo(Vec2 position, float radians) {
    if (std::exchange(_placedAt, Vec3(position, radians)) == Vec3(position, radians))
        return false;
    _pose.Set(ToNative(position), radians);
    for (Entry& entry : _entries) {
        entry.Native().ComputeAABB(&entry.Bounds, _pose, 0);
        // The first entry starts the union afresh, or the previous place would stay in it.
        _bounds.Combine(&entry == _entries.data() ? entry.Bounds : _bounds, entry.Bounds);
    }
    return true;
}

void ShapeSet::AddAreaTo(Area& area) const {
    for (const Entry& entry : _entries) {
        b2MassData mass{};
        entry.Native().ComputeMass(&mass, 1);
        area.Size += mass.mass;
        area.FirstMoment += FromNative(mass.center) * mass.mass;
        area.SecondMoment += mass.I;
    }
}

void ShapeSet::ForEachCorner(const std::function<void(Vec2, float)>& visit) const {
    for (const Entry& entry : _entries) {
        if (const auto* circle = std::get_if<b2CircleShape>(&entry.Form))
            visit(FromNative(b2Mul(_pose, circle->m_p)), circle->m_radius);
        if (const auto* polygon = std::get_if<b2PolygonShape>(&entry.Form)) {
            for (int i = 0; i < polygon->m_count; ++i)
                visit(FromNative(b2Mul(_pose, polygon->m_vertices[i])), 0);
        }
    }
}

template <class Visitor>
void ShapeSet::ForEachLoopEdgeAt(float x, Visitor visit) const {
    if (x < _bounds.lowerBound.x || x > _bounds.upperBound.x)
        return;
    for (const Entry& entry : _entries) {
        if (x < entry.Bounds.lowerBound.x || x > entry.Bounds.upperBound.x)
            continue;
        const auto* edge = std::get_if<b2EdgeShape>(&entry.Form);
        if (!edge || !edge->m_oneSided)
            continue;
        const Vec2 from = FromNative(b2Mul(_pose, edge->m_vertex1));
        const Vec2 to = FromNative(b2Mul(_pose, edge->m_vertex2));
        // Counts a shared corner once: at x = 2, an edge from 0 to 2 is passed over and one from 2
        // to 5 is taken. Upright edges fail the test, which keeps the divisor from being 0.
        if ((from.x <= x) != (to.x <= x))
            visit(LerpUnclamped(from.y, to.y, (x - from.x) / (to.x - from.x)), Normalized(to - from));
    }
}

bool ShapeSet::Contains(Vec2 point) const {
    if (!Bounds().Contains(point))
        return false;
    bool isInLoop = false;
    // An odd number of loop edges above the point means inside: in a box from 0 to 2, a point at
    // height 1 has just the top above it.
    ForEachLoopEdgeAt(point.x, [&](float height, Vec2) { isInLoop ^= height > point.y; });
    return isInLoop || std::ranges::any_of(_entries, [&](const Entry& entry) {
               return entry.Native().TestPoint(_pose, ToNative(point));
           });
}

std::optional<ShapeTouch> ShapeSet::Raycast(Vec2 from, Vec2 to) const {
    const b2AABB reach = BoundsOf(from, to);
    if (_entries.empty() || !AreNear(_bounds, reach, 0))
        return std::nullopt;
    // A ray that starts inside touches at once, with the normal pointing back along it.
    if (Contains(from))
        return ShapeTouch{from, Normalized(from - to)};
    std::optional<ShapeTouch> nearest;
    b2RayCastInput ray{ToNative(from), ToNative(to), 1};
    for (const Entry& entry : _entries) {
        b2RayCastOutput hit{};
        if (AreNear(entry.Bounds, reach, 0) && entry.Native().RayCast(&hit, ray, _pose, 0)) {
            nearest = {Lerp(from, to, hit.fraction), FromNative(hit.normal)};
            // Shortens the ray, so a later entry hits only if it is nearer: after a hit at 0.6,
            // one at 0.3 counts and one at 0.8 does not.
            ray.maxFraction = hit.fraction;
        }
    }
    return nearest;
}

std::optional<ShapeTouch> ShapeSet::FindTouch(const ShapeSet& other, float margin) const {
    std::optional<ShapeTouch> deepest;
    if (!AreNear(_bounds, other._bounds, margin))
        return deepest;
    for (const Entry& own : _entries) {
        if (!AreNear(own.Bounds, other._bounds, margin))
            continue;
        for (const Entry& theirs : other._entries) {
            if (!AreNear(own.Bounds, theirs.Bounds, margin))
                continue;
            const auto touch = engine::FindTouch(own.Form, _pose, theirs.Form, other._pose, margin);
            // The lowest separation is the deepest: -0.02 beats 0.01.
            if (touch && (!deepest || touch->Separation < deepest->Separation))
                deepest = touch;
        }
    }
    return deepest;
}

std::optional<float> ShapeSet::RestHeight(float x, float radius) const {
    std::optional<float> highest;
    ForEachLoopEdgeAt(x, [&](float height, Vec2 direction) {
        // Loops run counter-clockwise, so their tops lead left. On a slope the centre of a circle
        // rests higher above x than on the flat: with radius 0.5 at 60 degrees, -direction.x is
        // 0.5 and the centre lies 1 above the edge. An empty optional compares as lowest, so the
        // first top is taken.
        if (direction.x < 0 && std::abs(direction.y) < SteepestTop)
            highest = std::max(highest, std::optional(height + radius / -direction.x));
    });
    return highest;
}

} // namespace engine
