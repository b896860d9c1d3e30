/*
 * Extends the shared vehicle with wheels, their pivots and a back light, and feeds two controllers
 * that do the physics work. Construct groups the bodies and hands the car to both controllers;
 * enabling and disabling the view switches them on and off. In each step of play, FixedUpdate
 * stores whether all wheels touch the road, which the angular drag control reads from the shared
 * state, and passes the current speed and acceleration to the drive.
 */
#include "vehicle/car/CarView.h"

#include <utility>

#include "core/signals/VehicleSignals.h"
#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "vehicle/car/CarViewCorrectPhysicsController.h"
#include "vehicle/car/CarViewWheelsController.h"
#include "vehicle/speed/PlayerSpeedData.h"
#include "vehicle/status/PlayerStateData.h"

namespace game {
namespace {

/// Units a second, up to which the car counts as standing.
constexpr float StandingSpeed = 0.5f;
constexpr float FlareSeconds = 0.3f;

} // namespace

void CarView::Load(engine::Fields& fields) {
    VehicleView::Load(fields);
    fields.Require("WheelsArray", _wheelsArray);
    fields.Read("WheelsPivotsArray", _wheelsPivotsArray);
    fields.Read("BackFlareLight", _backFlareLight);
    fields.Read("IsUpdateWheelsCorrect", _isUpdateWheelsCorrect);
    fields.Read("IsUpdateAngularDragControl", _isUpdateAngularDragControl);
    fields.Read("IsUpdateWheelsControl", _isUpdateWheelsControl);
}

void CarView::Construct(engine::Container& container) {
    VehicleView::Construct(container);
    GetEngine().Log().Info("CarView->Construct. Type: {}", VehicleType());
    container.Inject(_correctController, _wheelsController, _speedData);
    // The groups must be filled before SetupCar, because the drive copies the members of Wheels()
    // there.
    _pivots.Add(_wheelsPivotsArray);
    _wheels.Add(_wheelsArray);
    _correctController->SetupCar(*this);
    _wheelsController->SetupCar(*this);
}

void CarView::OnEnable() {
    VehicleView::OnEnable();
    _correctController->SetActive(true);
    // The drive as a whole depends on its flag, while the correcting controller is always switched
    // on and asks the car's other two flags itself.
    _wheelsController->SetActive(_isUpdateWheelsControl);
}

void CarView::OnDisable() {
    VehicleView::OnDisable();
    _correctController->SetActive(false);
    _wheelsController->SetActive(false);
}

void CarView::FixedUpdate() {
    if (!IsPlaying())
        return;
    const bool areAllOnRoad = _wheels.AreAllTouching(RoadLayer());
    StateData().IsAllWheelsCollideRoad = areAllOnRoad;
    VehicleView::FixedUpdate();
    // The exchange stores the new value and compares the old one, so a signal goes out only on a
    // change: for off, on, on, off it is sent twice.
    if (std::exchange(_wereAllWheelsOnRoad, areAllOnRoad) != areAllOnRoad)
        SignalBus().Publish(SignalGameCarWheelsCollideRoad{.IsWheelsCollideRoad = areAllOnRoad});
    _wheelsController->SetSpeed(_speedData->Speed);
    _wheelsController->SetAcceleration(_speedData->SpeedAcceleration);
    // Off the road the light is left as it was, so a slow moment in the air does not switch it.
    if (_backFlareLight && IsPlayerCollideRoad())
        UpdateBackFlare();
}

// Adds the wheels to the base's other bodies, so a car standing on its wheels alone counts as
// touching the road.
bool CarView::IsAnyOtherColliderTouchRoad() const {
    return VehicleView::IsAnyOtherColliderTouchRoad() || _wheels.IsAnyTouching(RoadLayer());
}

void CarView::SetSimulated(bool isSimulated) {
    VehicleView::SetSimulated(isSimulated);
    _wheels.SetSimulated(isSimulated);
    _pivots.SetSimulated(isSimulated);
}

void CarView::Reset(bool isResetRotation) {
    VehicleView::Reset(isResetRotation);
    // The tween has to end first, or it would go on writing its own intensity over the zero set
    // below.
    _flareTween.Kill();
    _isBackFlareLit = false;
    if (_backFlareLight)
        _backFlareLight->SetIntensity(0);
    _pivots.Restore();
    _wheels.Restore();
    _wheelsController->Reset();
    // No wheel is slower than 0, so the drive gives no forward push until FixedUpdate passes a
    // speed again.
    _wheelsController->SetSpeed(0);
}

void CarView::UpdateBackFlare() {
    const bool isStanding = glm::length(BodyRB().Velocity()) <= StandingSpeed;
    // A new tween starts only when the state flips. Slowing from 0.6 to 0.4 units a second starts
    // one fade to 1, and further steps at 0.4 leave it running.
    if (std::exchange(_isBackFlareLit, isStanding) == isStanding)
        return;
    const auto intensity = engine::ValueOf(*_backFlareLight, &engine::Light::Intensity, &engine::Light::SetIntensity);
    _flareTween.Replace(GetEngine().Tweens().To<float>(intensity, isStanding ? 1.0f : 0.0f, FlareSeconds));
}

} // namespace game
