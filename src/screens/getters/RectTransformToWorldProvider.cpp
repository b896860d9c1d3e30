/*
 * Converts the element's place on the UI into a place in the main camera's world, allowing for
 * zoom. `Update` compares positions every fourth frame and pushes a new value only after a move; a
 * change of zoom alone pushes nothing.
 */
#include "screens/getters/RectTransformToWorldProvider.h"

#include "engine/render/Camera.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {
namespace {

constexpr int FramesPerCheck = 4;
/// The size of the UI camera, and of the main camera before it zooms out.
constexpr float BaseOrthographicSize = 5;

} // namespace

void RectTransformToWorldProvider::Load(engine::Fields& fields) {
    Getter::Load(fields);
    fields.Require("Camera", _camera);
    _target = &engine::RectTransform::Of(Object());
}

void RectTransformToWorldProvider::Update() {
    _framesSinceCheck = (_framesSinceCheck + 1) % FramesPerCheck;
    if (_framesSinceCheck == 0 && Transform().Position() != _lastPosition)
        Push();
}

engine::Rect RectTransformToWorldProvider::Value() {
    _lastPosition = Transform().Position();
    const auto [bottomLeft, topLeft, topRight, bottomRight] = _target->WorldCorners();
    const float size = _camera->OrthographicSize();
    // At size 5 the spread is 1; at size 10 it is 1 + 5 / 10 = 1.5. With the camera at x 2, a
    // corner at x 6 then becomes 2 + 1.5 * 4 = 8.
    const float spread = 1 + (size - BaseOrthographicSize) / size;
    const float cameraX = _camera->Transform().Position().x;
    const float middleY = topRight.y - (topLeft.y - bottomLeft.y) / 2;
    return {{cameraX + spread * (topRight.x - cameraX), spread * middleY},
            _target->Size() * engine::Vec2(Transform().WorldScale())};
}

} // namespace game
