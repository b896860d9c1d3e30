/*
 * Moves the spring joint to the first touch in each update and hooks a body to it when the
 * dragging starts. Once no touch is left, the body is released and the next touch can grab again.
 */
#include "world/scripts/Drag.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/joints/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Drag::Load(engine::Fields& fields) {
    fields.Require("dragger", _joint);
    _camera = &Object().RequireComponent<engine::Camera>();
}

void Drag::Update() {
    const auto touches = GetEngine().Input().Touches();
    if (touches.empty()) {
        _joint->SetConnectedBody(nullptr);
        _isDragging = false;
        return;
    }
    const engine::Vec2 point = _camera->ScreenToWorld(touches.front().Position);
    _joint->Transform().SetPosition(point);
    // The old flag is false only in the first frame of a drag, so a finger that lands on empty
    // space does not pick up a body it later slides over.
    if (!std::exchange(_isDragging, true))
        Grab(point);
}

void Drag::Grab(engine::Vec2 point) {
    const engine::Collider* collider = GetEngine().Physics().OverlapPoint(point);
    engine::RigidBody* body = collider ? collider->Body() : nullptr;
    if (!body)
        return;
    // Both anchors describe the touched point, each in its own side's local space, so the body is
    // pulled where it was touched and not at its centre.
    _joint->SetAnchor(_joint->Transform().InverseTransformPoint(point));
    _joint->SetConnectedAnchor(body->Transform().InverseTransformPoint(point));
    _joint->SetConnectedBody(body);
}

} // namespace game
