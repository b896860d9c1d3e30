/*
 * Finds the camera on its own object, so Camera() may be used only after Load.
 */
#include "level/camera/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

void CameraView::Load(engine::Fields&) {
    _camera = &Object().RequireComponent<engine::Camera>();
}

} // namespace game
