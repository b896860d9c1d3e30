/*
 * Connects a wheel with its car in two ways. Physics contacts are written into the wheel record
 * that the drive reads, and contacts with other views are forwarded to the CarView found above it.
 */
#include "vehicle/car/CarWheelView.h"

#include "core/utils/Utils.h"
#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "vehicle/car/CarView.h"
#include "vehicle/car/CarWheelData.h"

namespace game {

void CarWheelView::Load(engine::Fields& fields) {
    _carView = Object().GetComponentInParent<CarView>();
    if (!_carView)
        fields.Node().Fail("a wheel needs a CarView above it");
    _roadLayer = GetEngine().Layers().MaskOf(Utils::RoadLayerName);
}

void CarWheelView::LateUpdate() {
    if (!_wheelData)
        return;
    // OnCollisionStay can only set the flag, so leaving the ground is noticed here, and the old
    // direction is cleared with it.
    _wheelData->IsGrounded = _wheelData->WheelRB->IsTouchingLayers(_roadLayer);
    if (!_wheelData->IsGrounded)
        _wheelData->VectorForce = engine::Vec2(0);
}

void CarWheelView::OnCollisionStay(const engine::Collision& collision) {
    if (!_wheelData)
        return;
    _wheelData->IsGrounded = true;
    // Turns the normal a quarter clockwise. Flat ground with normal (0, 1) gives (1, 0), and a
    // rise with (-0.6, 0.8) gives (0.8, 0.6).
    _wheelData->VectorForce = {collision.Normal.y, -collision.Normal.x};
}

void CarWheelView::OnRendererCollisionEnter(ViewCollisionDetect& relay, const engine::Collision& collision,
                                            View& other) {
    _carView->OnRendererCollisionEnter(relay, collision, other);
}

void CarWheelView::OnRendererTriggerEnter(ViewTriggerDetect& relay, engine::Collider& otherCollider, View& other) {
    _carView->OnRendererTriggerEnter(relay, otherCollider, other);
}

void CarWheelView::OnRendererTriggerExit(ViewTriggerDetect& relay, engine::Collider& otherCollider, View& other) {
    _carView->OnRendererTriggerExit(relay, otherCollider, other);
}

} // namespace game
