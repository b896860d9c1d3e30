#pragma once

#include "engine/physics/colliders/Collider.h"

namespace engine {

/// A rectangle centred on its offset. Data: Size.
class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Change(_size, size); }

    void Load(Fields& fields) override;

private:
    void BuildShapes(ShapeSet& shapes, const Placement& placement) const override;

    Vec2 _size{1};
};

} // namespace engine
