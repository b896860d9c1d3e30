/*
 * Starts preset shakes on the parent's shaker and remembers their ids, so that all of them can be
 * ended together.
 */
#include "level/camera/MainCameraView.h"

#include <array>

#include "engine/scene/SceneObject.h"

namespace game {
namespace {

/// In the order of `CameraShakeType`.
constexpr std::array<engine::ShakeSettings, 3> ShakePresets{{
    // Magnitude, roughness, fade-in, fade-out, position influence, rotation influence.
    {0.2f, 15, 0.3f, 1, {0.3f, 1, 0}, {5, 0, 0.01f}},
    {1, 5, 0.5f, 1, {1.5f, 1.5f, 0}, {25, 0.01f, 0.01f}},
    {0.5f, 5, 0.5f, 1, {1, 0.4f, 0}, {15, 0, 0.01f}},
}};

} // namespace

void MainCameraView::Shake(CameraShakeType type) {
    // Drops the ids of finished shakes first, so the list does not grow with every hit of a long
    // run.
    std::erase_if(_cameraShakeInstances, [this](auto shake) { return !_parentShaker->IsShaking(shake); });
    // The type is the index, so a new CameraShakeType needs a preset at the same position.
    _cameraShakeInstances.push_back(_parentShaker->ShakeOnce(ShakePresets[static_cast<std::size_t>(type)]));
}

void MainCameraView::StopShake() {
    // The exchange empties the list as well, and a fade-out of 0 leaves no trailing motion.
    for (const auto shake : std::exchange(_cameraShakeInstances, {}))
        _parentShaker->StartFadeOut(shake, 0);
}

void MainCameraView::Load(engine::Fields& fields) {
    CameraView::Load(fields);
    fields.Require("Shaker", _parentShaker);
}

} // namespace game
