#pragma once

#include "engine/render/effects/CameraShaker.h"
#include "level/camera/CameraShakeType.h"
#include "level/camera/CameraView.h"

namespace game {

/// The camera that draws the world. It is its parent that shakes, so its local position is where it looks at rest.
class MainCameraView final : public CameraView {
public:
    void Shake(CameraShakeType type);
    /// Ends every shake that still runs.
    void StopShake();

    void Load(engine::Fields& fields) override;

private:
    engine::CameraShaker* _parentShaker = nullptr;
    std::vector<engine::CameraShaker::ShakeId> _cameraShakeInstances;
};

} // namespace game
