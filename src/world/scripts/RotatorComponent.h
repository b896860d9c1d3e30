#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Turns its object about z by `RotateSpeed` degrees a second.
class RotatorComponent final : public engine::Component {
public:
    void Load(engine::Fields& fields) override;
    void Update() override;

private:
    float _rotateSpeed = 1;
};

} // namespace game
