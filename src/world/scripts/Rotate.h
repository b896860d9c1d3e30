#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

/// Turns its object about each axis by `RotationSpeed` degrees a second.
class Rotate final : public engine::Component {
public:
    void Load(engine::Fields& fields) override;
    void Update() override;

private:
    engine::Vec3 _rotationSpeed{0};
};

} // namespace game
