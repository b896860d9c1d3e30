/*
 * Shows the patient, carries the vehicle's motion over to the bones, and passes what they touch to
 * the impact reporter as contacts of the vehicle's body. `Construct` has to run first, because it
 * gathers the bones that `SetActive` and `FixedUpdate` work on and injects the reporter.
 */
#include "vehicle/VehiclePatientView.h"

#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "vehicle/ImpactReporter.h"

namespace game {
namespace {

constexpr float StartScale = 0.3f;
constexpr float GrowSeconds = 0.3f;
/// Degrees a second.
constexpr float FastSpin = 50;
constexpr float SpinReduction = 5;

} // namespace

void VehiclePatientView::Load(engine::Fields& fields) {
    fields.Read("FXPatientActivate", _fxPatientActivate);
}

void VehiclePatientView::Construct(engine::Container& container) {
    View::Construct(container);
    container.Inject(_impactReporter);
    _bones.Add(Object().GetComponentsInChildren<engine::RigidBody>());
    // Moved out to the patient's parent, so that the puff neither shrinks with the patient's
    // starting scale nor vanishes when the patient is hidden.
    if (_fxPatientActivate)
        _fxPatientActivate->Object().SetParent(Object().Parent());
}

void VehiclePatientView::SetActive(bool isActive) {
    Object().SetActive(isActive);
    if (!isActive)
        return;
    if (_fxPatientActivate)
        _fxPatientActivate->Play();
    Transform().SetLocalScale(StartScale);
    // Replacing the tween ends the hold on an earlier one if the patient is shown again while
    // growing. Unscaled, the growth takes the same real time in slow motion.
    _growTween.Replace(GetEngine().Tweens().Scale(Transform(), 1.0f, GrowSeconds)).SetUnscaled();

    // The vehicle is under way by now, and would tear a resting patient apart.
    if (const auto* vehicle = Object().GetComponentInParent<engine::RigidBody>()) {
        for (const BodyGroup::Member& bone : _bones.Members())
            bone.Body->SetVelocity(vehicle->Velocity());
    }
}

void VehiclePatientView::FixedUpdate() {
    for (const auto& [bone, rest] : _bones.Members()) {
        const float spin = bone->AngularVelocity();
        const bool isFast = std::abs(spin) > FastSpin;
        // The drag is set anew each step from the resting value: with 0.5 at rest, a spin of 80
        // gives 80.5, and a spin of 50 or less gives 0.5 again.
        bone->SetAngularDrag(rest.AngularDrag + (isFast ? std::abs(spin) : 0));
        if (isFast)
            bone->SetAngularVelocity(spin - SpinReduction);
    }
}

void VehiclePatientView::OnRendererCollisionEnter(ViewCollisionDetect&, const engine::Collision& collision,
                                                  View& other) {
    _impactReporter->ReportBodyCollision(collision, other);
}

void VehiclePatientView::OnRendererTriggerEnter(ViewTriggerDetect&, engine::Collider& otherCollider, View& other) {
    // `ReportTrigger` relies on its caller to ask first, unlike `ReportBodyCollision`. No item
    // point is passed, so an item is reported where it is.
    if (_impactReporter->IsListening())
        _impactReporter->ReportTrigger(otherCollider, other, PlayerPartType::Body);
}

} // namespace game
