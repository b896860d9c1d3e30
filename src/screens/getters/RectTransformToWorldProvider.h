#pragma once

#include "engine/binding/Getter.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace game {

/// Tells a property where in the world of the main camera (the field "Camera") its element is seen, so that pickups
/// can fly to it. The rectangle's position is the middle of the element's right edge.
class RectTransformToWorldProvider final : public engine::Getter<engine::Rect> {
public:
    void Load(engine::Fields& fields) override;
    void Update() override;

private:
    engine::Rect Value() override;

    engine::RectTransform* _target = nullptr;
    engine::Camera* _camera = nullptr;
    engine::Vec3 _lastPosition{0};
    int _framesSinceCheck = 0;
};

} // namespace game
