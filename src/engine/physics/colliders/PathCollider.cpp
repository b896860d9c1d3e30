/*
 * Holds the points shared by three colliders, which differ in what they make of them: a hull, a
 * loop of one-sided edges or a row of two-sided ones.
 */
#include "engine/physics/colliders/PathCollider.h"

#include "engine/data/Fields.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/shapes/ShapeSet.h"

namespace engine {

void PathCollider::Load(Fields& fields) {
    Collider::Load(fields);
    fields.Read("Points", _points);
}

void PathCollider::SetPoints(std::span<const Vec2> points) {
    if (std::ranges::equal(points, _points))
        return;
    _points.assign(points.begin(), points.end());
    // Without this the new points would go unseen until a change of placement, layer or another
    // field called for a rebuild.
    Invalidate();
}

void PolygonCollider::BuildShapes(ShapeSet& shapes, const Placement& placement) const {
    shapes.AddHull(placement.Apply(Points()));
}

void OutlineCollider::BuildShapes(ShapeSet& shapes, const Placement& placement) const {
    if (Body() && Body()->Type() == BodyType::Dynamic)
        shapes.AddHull(placement.Apply(Points()));
    else
        shapes.AddLoop(placement.Apply(Points()));
}

void EdgeCollider::BuildShapes(ShapeSet& shapes, const Placement& placement) const {
    shapes.AddLine(placement.Apply(Points()));
}

} // namespace engine
