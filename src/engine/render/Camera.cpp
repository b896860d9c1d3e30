/*
 * Maps between world and screen for an orthographic view, and is known to the renderer from
 * `OnEnable` until `OnDisable`. Both conversions and the visible rectangle rest on `Projection`.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float Camera::Aspect() const {
    const Vec2 screen = GetEngine().Renderer().ScreenSize();
    return screen.x / screen.y;
}

bool Camera::Sees(const SceneObject& object) const {
    return _layers.Contains(object.Layer());
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return Projection(GetEngine().Renderer().ScreenSize()) * glm::vec4(point, 0, 1);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Mat4 projection = Projection(GetEngine().Renderer().ScreenSize());
    // On the plane z = 0 the matrix's third column drops out, so undoing the shift and inverting
    // the 2×2 part is enough.
    return glm::inverse(glm::mat2(projection)) * (point - Vec2(projection[3]));
}

Rect Camera::VisibleRect() const {
    return Rect::FromCorners(ScreenToWorld(Vec2(0)), ScreenToWorld(GetEngine().Renderer().ScreenSize()));
}

Mat4 Camera::Projection(Vec2 pictureSize) const {
    const Vec2 half = pictureSize / 2.0f;
    const Mat4 centred = glm::translate(Mat4(1), Vec3(half, 0));
    // Applied from right to left: into camera space, scaled, then centred. A size of 5 in a
    // picture 1000 high gives 500 / 5 = 100 pixels per unit. The aspect is the screen's, whatever
    // the picture's shape.
    return glm::scale(centred, Vec3(half / Vec2(_size * Aspect(), _size), 1)) * glm::inverse(Transform().Matrix());
}

void Camera::Load(Fields& fields) {
    fields.Read("Size", _size);
    fields.Read("Depth", _depth);
    fields.Read("Background", _background);
    fields.Read("Layers", _layers);
}

void Camera::OnEnable() {
    GetEngine().Renderer().Add(*this);
}

void Camera::OnDisable() {
    GetEngine().Renderer().Remove(*this);
}

} // namespace engine
