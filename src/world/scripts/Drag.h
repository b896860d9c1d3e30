#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class SpringJoint;
} // namespace engine

namespace game {

/// On a camera's object: lets the first finger pull bodies about by the spring joint on `dragger`.
class Drag final : public engine::Component {
public:
    void Load(engine::Fields& fields) override;
    void Update() override;

private:
    void Grab(engine::Vec2 point);

    engine::Camera* _camera = nullptr;
    engine::SpringJoint* _joint = nullptr;
    bool _isDragging = false;
};

} // namespace game
