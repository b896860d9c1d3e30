#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
} // namespace engine

namespace game {

/// What the three cameras' views share: each sits on the object of its camera.
class CameraView : public engine::Component {
public:
    engine::Camera& Camera() const { return *_camera; }

    void Load(engine::Fields& fields) override;

private:
    engine::Camera* _camera = nullptr;
};

} // namespace game
