#pragma once

#include "level/camera/CameraView.h"

namespace game {

/// The camera that draws the screens. It keeps its size and height but goes along with the main camera's x, so the
/// canvas stays beside the vehicle in the world, where pickups can fly to it.
class UICameraView final : public CameraView {
public:
    void Load(engine::Fields& fields) override;
    void LateUpdate() override;

private:
    engine::Transform* _mainCamera = nullptr;
};

} // namespace game
