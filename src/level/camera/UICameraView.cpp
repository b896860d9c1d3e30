/*
 * Copies the main camera's local x in every late update and holds y at 0, so the main camera's
 * climbs never move the screens.
 */
#include "level/camera/UICameraView.h"

#include "engine/scene/SceneObject.h"

namespace game {

void UICameraView::Load(engine::Fields& fields) {
    CameraView::Load(fields);
    fields.Require("MainCamera", _mainCamera);
}

void UICameraView::LateUpdate() {
    Transform().SetLocalPosition(engine::Vec2(_mainCamera->LocalPosition().x, 0));
}

} // namespace game
