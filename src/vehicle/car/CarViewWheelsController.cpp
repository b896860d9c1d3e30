/*
 * Drives the wheels by force and torque in each fixed step while it is active and the run is
 * moving. Each wheel's record is shared with its CarWheelView, which writes the contact and the
 * ground direction that the push uses. Airborne wheels store a force from their spin, and grounded
 * ones spend it.
 */
#include "vehicle/car/CarViewWheelsController.h"

#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "vehicle/car/CarView.h"
#include "vehicle/car/CarWheelView.h"

namespace game {
namespace {

constexpr float Step = engine::Clock::FixedDeltaTime;
/// Units a second along the car's own axis, beyond which it is braked rather than driven.
constexpr float RollBackSpeed = -3;
constexpr float BrakingForce = 150;
constexpr float SpinBrakingRate = BrakingForce * 0.25f;
constexpr float StoredForcePerRoll = 2;
/// Both are negative, because a wheel that rolls forwards turns clockwise.
constexpr float RollPerDegree = -0.054f;
constexpr float TorquePerAcceleration = -0.15f;

void Break(engine::RigidBody& wheel) {
    // The force opposes the velocity and grows with it. The spin is pulled towards zero at a rate
    // of 37.5, so a step of 0.02 seconds would remove three quarters of it.
    wheel.AddForce(-wheel.Velocity() * BrakingForce);
    wheel.SetAngularVelocity(engine::Lerp(wheel.AngularVelocity(), 0.0f, Step * SpinBrakingRate));
}

} // namespace

CarViewWheelsController::CarViewWheelsController(engine::Lifecycle& lifecycle, CoreStateData& coreStateData)
    : _coreStateData(coreStateData) {
    lifecycle.AddFixedTickable(*this);
}

void CarViewWheelsController::SetupCar(const CarView& car) {
    _body = &car.BodyRB();
    _wheels.clear();
    for (const auto& [body, rest] : car.Wheels().Members())
        _wheels.push_back({.WheelRB = body, .ColliderRadius = rest.Radius});
    // Addresses are handed out only after the vector is complete, because push_back may move its
    // elements and leave the views with dangling pointers.
    for (CarWheelData& wheel : _wheels)
        wheel.WheelRB->Object().RequireComponent<CarWheelView>().SetupWheelData(wheel);
}

void CarViewWheelsController::Reset() {
    // Assigns in place, so the views' pointers stay valid. The direction is zero again, so a wheel
    // gets no push until its view reports a contact.
    for (CarWheelData& wheel : _wheels)
        wheel = {.WheelRB = wheel.WheelRB, .ColliderRadius = wheel.ColliderRadius, .IsGrounded = true};
}

void CarViewWheelsController::FixedTick() {
    if (!_isActive || !_coreStateData.IsRunMoving())
        return;
    for (CarWheelData& wheel : _wheels) {
        if (wheel.IsGrounded) {
            AddWheelForce(wheel);
            // Step times speed is the distance covered, so the stored force fades with distance:
            // at 10 units a second and a step of 0.02, a fifth goes in one step.
            wheel.WheelStoredForce = engine::Lerp(wheel.WheelStoredForce, 0.0f, Step * glm::length(_body->Velocity()));
        } else {
            // Uses the roll measured in the previous step, as AddWheelTorque runs afterwards. A
            // roll of 20 stores a force of 40.
            wheel.WheelStoredForce = StoredForcePerRoll * wheel.CurWheelTorque;
        }
        AddWheelTorque(wheel);
    }
}

void CarViewWheelsController::AddWheelForce(const CarWheelData& wheel) const {
    // Turning the velocity back by the body's angle gives the speed along the car, whatever the
    // slope.
    if (engine::Rotated(_body->Velocity(), -_body->Rotation()).x < RollBackSpeed)
        Break(*wheel.WheelRB);
    else if (glm::length(wheel.WheelRB->Velocity()) < _maxSpeed)
        wheel.WheelRB->AddForce(wheel.VectorForce * (_acceleration + wheel.WheelStoredForce));
}

void CarViewWheelsController::AddWheelTorque(CarWheelData& wheel) const {
    wheel.CurWheelTorque = wheel.WheelRB->AngularVelocity() * wheel.ColliderRadius * RollPerDegree;
    // The limit is on the roll in either direction. An acceleration of 150 gives a torque of
    // -22.5.
    if (std::abs(wheel.CurWheelTorque) <= _maxSpeed)
        wheel.WheelRB->AddTorque(_acceleration * TorquePerAcceleration);
}

} // namespace game
