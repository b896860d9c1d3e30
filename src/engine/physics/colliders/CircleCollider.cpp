/*
 * Hands over one circle at the placed origin, its radius multiplied by the placement's scale: 0.5
 * at a RadiusScale of 3 becomes 1.5.
 */
#include "engine/physics/colliders/CircleCollider.h"

#include "engine/data/Fields.h"
#include "engine/physics/shapes/ShapeSet.h"

namespace engine {

void CircleCollider::Load(Fields& fields) {
    Collider::Load(fields);
    fields.Read("Radius", _radius);
}

void CircleCollider::BuildShapes(ShapeSet& shapes, const Placement& placement) const {
    shapes.AddCircle(placement.Origin, _radius * placement.RadiusScale);
}

} // namespace engine
