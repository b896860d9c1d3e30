#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
} // namespace engine

namespace game {

/// Reloads the scene at a tap on its object's collider, as the `Camera` shows it, or at a touch with three fingers.
class Restart final : public engine::Component {
public:
    void Load(engine::Fields& fields) override;
    void Update() override;

private:
    bool IsTapped() const;

    engine::Camera* _camera = nullptr;
};

} // namespace game
