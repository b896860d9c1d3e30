#pragma once

#include "engine/physics/colliders/Collider.h"

namespace engine {

/// Stays round however it is scaled or tilted: the larger of the x and y scales counts. Data: Radius.
class CircleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    void Load(Fields& fields) override;

private:
    void BuildShapes(ShapeSet& shapes, const Placement& placement) const override;

    float _radius = 0.5f;
};

} // namespace engine
