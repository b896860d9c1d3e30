/*
 * Places a rectangle's four corners and hands them over as a hull; a size of (4, 2) reaches 2 and
 * 1 to either side of the middle.
 */
#include "engine/physics/colliders/BoxCollider.h"

#include <array>

#include "engine/data/Fields.h"
#include "engine/physics/shapes/ShapeSet.h"

namespace engine {

void BoxCollider::Load(Fields& fields) {
    Collider::Load(fields);
    fields.Read("Size", _size);
}

void BoxCollider::BuildShapes(ShapeSet& shapes, const Placement& placement) const {
    const Vec2 half = _size / 2.0f;
    shapes.AddHull(placement.Apply(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}));
}

} // namespace engine
