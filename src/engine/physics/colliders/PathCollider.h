#pragma once

#include <span>

#include "engine/physics/colliders/Collider.h"

namespace engine {

/// A collider given by points in its own space. They may repeat and wind either way; too few of them are no shape.
/// Data: Points.
class PathCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    /// Costs nothing when they are the same as before.
    void SetPoints(std::span<const Vec2> points);

    void Load(Fields& fields) override;

private:
    std::vector<Vec2> _points;
};

/// The convex hull of its points, cut down to eight corners.
class PolygonCollider final : public PathCollider {
    void BuildShapes(ShapeSet& shapes, const Placement& placement) const override;
};

/// A closed outline of any form, for ground: it keeps things out, and a `LiftGuard` keeps its rig on top of it.
/// An outline has no mass, so on a dynamic body it turns into its convex hull.
class OutlineCollider final : public PathCollider {
    void BuildShapes(ShapeSet& shapes, const Placement& placement) const override;
};

/// An open line that is solid from both sides.
class EdgeCollider final : public PathCollider {
    void BuildShapes(ShapeSet& shapes, const Placement& placement) const override;
};

} // namespace engine
