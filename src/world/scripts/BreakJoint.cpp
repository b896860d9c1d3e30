/*
 * Compares the body's speed and spin with their limits in each update; exceeding either one calls
 * Break. Break disables the hinge, shows blood at its anchor for one second and plays a hurt sound
 * if the object has one. Load has to come first, since it finds the hinge and the body.
 */
#include "world/scripts/BreakJoint.h"

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/joints/HingeJoint.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "services/sound/HurtSound.h"

namespace game {

void BreakJoint::Load(engine::Fields& fields) {
    fields.Read("velocityForBrake", _velocityForBrake);
    fields.Read("angularVelocityForBrake", _angularVelocityForBrake);
    fields.Require("blood", _blood);
    _joint = &Object().RequireComponent<engine::HingeJoint>();
    _body = &Object().RequireComponent<engine::RigidBody>();
}

void BreakJoint::Update() {
    const engine::Vec2 velocity = _body->Velocity();
    // With the default limit of 3000 the joint gives way above a speed of about 54.8, the square
    // root of 3000.
    if (glm::dot(velocity, velocity) > _velocityForBrake || _body->AngularVelocity() > _angularVelocityForBrake)
        Break();
}

void BreakJoint::Break() {
    constexpr float bloodSeconds = 1;
    _joint->SetEnabled(false);
    engine::SceneObject& blood = GetEngine().Scene().Instantiate(_blood, "Blood", nullptr, false);
    // The blood is put in place before it is activated, so it never shows elsewhere.
    blood.Transform().SetPosition(Transform().TransformPoint(_joint->Anchor()));
    blood.SetActive(true);
    GetEngine().Tweens().DelayedCall(bloodSeconds, [&blood] { blood.Destroy(); }).SetTarget(blood);
    if (auto* hurtSound = Object().GetComponent<HurtSound>())
        hurtSound->PlaySound();
}

} // namespace game
