/*
 * Pushes a vehicle with one force. `Construct` keeps the force that the steady force starts with,
 * and every physics step writes it back multiplied by `Effort`, so `Construct` has to come first.
 */
#include "vehicle/rider/HumanView.h"

#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SteadyForce.h"
#include "engine/render/effects/Light.h"
#include "engine/scene/SceneObject.h"
#include "services/sound/SoundManager.h"
#include "vehicle/PlayerControllerSettings.h"
#include "vehicle/rider/HumanViewPhysicsController.h"
#include "vehicle/speed/PlayerSpeedData.h"

namespace game {
namespace {

/// Degrees from upright beyond which the rider has fallen over and cannot pedal.
constexpr float FallenAngle = 70;

} // namespace

void HumanView::Load(engine::Fields& fields) {
    VehicleView::Load(fields);
    fields.Require("BackFlareLight", _backFlareLight);
}

void HumanView::Construct(engine::Container& container) {
    container.Inject(_physicsController, _soundManager, _speedData, _settings);
    VehicleView::Construct(container);
    GetEngine().Log().Info("CarView->Initialize. Type: {}", VehicleType());
    _forwardForce = SteadyForce().RelativeForce;
}

void HumanView::FixedUpdate() {
    if (IsPlaying())
        VehicleView::FixedUpdate();
    // Written outside `Play` too, where `Effort` is 0, so the push ends with the run.
    SteadyForce().RelativeForce = _forwardForce * Effort();
}

float HumanView::Effort() const {
    const float rotation = BodyRB().Rotation();
    // Speed along the body's own forward axis: climbing a 30-degree slope at 10 counts as 10, not
    // as the 8.7 covered horizontally.
    const float speed = engine::Rotated(BodyRB().Velocity(), -rotation).x;
    // `DeltaAngle` wraps full turns, so a rotation of 350 is 10 degrees from upright and still
    // pedals.
    if (!IsPlaying() || speed >= _speedData->Speed || std::abs(engine::DeltaAngle(0, rotation)) > FallenAngle)
        return 0;
    return _speedData->SpeedAcceleration / _settings->CarSetting.VehicleSpeedAcceleration;
}

void HumanView::Reset(bool isResetRotation) {
    VehicleView::Reset(isResetRotation);
    _backFlareLight->SetIntensity(0);
    // Stops the body and sets it upright whatever `isResetRotation` says.
    _physicsController->Reset(BodyRB());
}

void HumanView::SetFlasherActive(bool isActive) {
    _soundManager->SetActiveFlasherSound(isActive);
}

} // namespace game
