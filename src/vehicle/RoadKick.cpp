/*
 * Turns the speed of rising ground under the vehicle into an upward throw and, for faster rises,
 * into one turn in the air. Each physics step smooths the rise, throws while the road still
 * pushes, and notes a turn that is given only once the smoothed rise is back at zero. The turn's
 * rate comes from a landing foreseen by casting rays along the flight path. Throw and turn act on
 * the guard's whole rig, so that its parts move as one.
 */
#include "vehicle/RoadKick.h"

#include <numeric>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/physics/LiftGuard.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

using engine::Vec2;

/// Degrees a second; a flight too short for a somersault at this rate is only levelled.
constexpr float FastestTurn = 400;
/// Degrees from upright.
constexpr float OverturnedTilt = 70;
/// How far the vehicle reaches below its origin as it comes down.
constexpr float Clearance = 0.8f;
// The flight is foreseen in straight stretches, from a time when the vehicle is clear of the road. Seconds.
constexpr float ForesightStart = 0.2f;
constexpr float ForesightStep = 0.1f;
constexpr float LongestFlight = 2.4f;

// The mean of the parts' centres weighted by mass; the rig must hold some mass, or this divides by
// zero.
Vec2 CenterOfMassOf(const std::vector<engine::RigidBody*>& rig) {
    Vec2 moment(0);
    float mass = 0;
    for (engine::RigidBody* part : rig) {
        moment += part->WorldCenterOfMass() * part->Mass();
        mass += part->Mass();
    }
    return moment / mass;
}

} // namespace

void RoadKick::Load(engine::Fields& fields) {
    fields.Require("Rise", _rise);
    fields.Require("Speed", _speed);
    fields.Require("SomersaultRise", _somersaultRise);
    fields.Require("RightingRise", _rightingRise);
    fields.Read("TurnFactor", _turnFactor);
    _body = &Object().RequireComponent<engine::RigidBody>();
    _guard = &Object().RequireComponent<engine::LiftGuard>();
}

void RoadKick::OnEnable() {
    Forget();
}

void RoadKick::Forget() {
    _recentRises = {};
    // A turn left due would be released by the next step without a rise, on a vehicle that was
    // only just placed.
    _dueTurn = TurnKind::None;
    _guard->Forget();
}

// The turn waits until the road has let go, or the vehicle's tail would dig into it.
void RoadKick::FixedUpdate() {
    const float rise = SmoothedRise();
    // The smoothed rise stays above zero for up to two steps after the road stops, so the present
    // speed is asked as well.
    if (rise > _rise.x && _guard->GroundRiseSpeed() > 0)
        Throw(rise);
    // Righting replaces a somersault that is already due, but not the other way round. If no rise
    // is negative, the mean is zero only after three steps without any, and that releases the
    // turn.
    if (rise >= _rightingRise && IsOverturned())
        _dueTurn = TurnKind::Righting;
    else if (rise >= _somersaultRise && _dueTurn == TurnKind::None)
        _dueTurn = TurnKind::Somersault;
    else if (rise == 0 && _dueTurn != TurnKind::None)
        Turn(std::exchange(_dueTurn, TurnKind::None));
}

float RoadKick::SmoothedRise() {
    std::shift_left(_recentRises.begin(), _recentRises.end(), 1);
    // By real time: slow motion must not turn a gentle drag into a flick.
    _recentRises.back() = _guard->GroundRiseSpeed() * GetEngine().Clock().TimeScale();
    return std::reduce(_recentRises.begin(), _recentRises.end()) / static_cast<float>(_recentRises.size());
}

bool RoadKick::IsOverturned() const {
    // The shortest angle is what counts: a rotation of 350 is a tilt of 10.
    return std::abs(engine::DeltaAngle(0, _body->Rotation())) > OverturnedTilt;
}

void RoadKick::Throw(float rise) const {
    // With `_rise` (2, 10) and `_speed` (4, 8), a rise of 6 asks for a speed of 6. A body climbing
    // at 5 gains 1, and one at 7 gains nothing, so a throw never slows it.
    const float speed = engine::Lerp(_speed.x, _speed.y, engine::InverseLerp(_rise.x, _rise.y, rise));
    const Vec2 gain(0, std::max(0.0f, speed - _body->Velocity().y));
    for (engine::RigidBody* part : _guard->Rig())
        part->SetVelocity(part->Velocity() + gain);
}

float RoadKick::TurnRate(TurnKind kind) const {
    const Landing landing = ForeseeLanding();
    const float toUpright = engine::DeltaAngle(_body->Rotation(), landing.Slope);
    // With 30 degrees to the slope and a factor of 1, a flight of 1 second needs 390 and is turned
    // over; one of 0.5 needs 780 and is levelled at 60 instead. The foreseen time is never below
    // 0.25, so the division holds.
    const float somersaultRate = (toUpright + 360) * _turnFactor / landing.Seconds;
    if (kind == TurnKind::Somersault && somersaultRate <= FastestTurn)
        return somersaultRate;
    return std::clamp(toUpright / landing.Seconds, -FastestTurn, FastestTurn);
}

void RoadKick::Turn(TurnKind kind) const {
    if (!_body->IsSimulated())
        return;
    const float gain = TurnRate(kind) - _body->AngularVelocity();
    const Vec2 pivot = CenterOfMassOf(_guard->Rig());
    for (engine::RigidBody* part : _guard->Rig()) {
        const Vec2 arm = part->WorldCenterOfMass() - pivot;
        // The speed that a part needs to circle the common centre: an arm of (1, 0) and a gain of
        // 180 add about (0, 3.14). With spin alone, the parts would turn on the spot and strain
        // against each other.
        part->SetVelocity(part->Velocity() + Vec2(-arm.y, arm.x) * gain * engine::DegreesToRadians);
        part->SetAngularVelocity(part->AngularVelocity() + gain);
    }
}

RoadKick::Landing RoadKick::ForeseeLanding() const {
    engine::Physics& physics = GetEngine().Physics();
    const Vec2 start = _body->Position() - Vec2(0, Clearance);
    const auto placeAt = [&](float time) {
        return start + (_body->Velocity() + physics.Settings().Gravity * (time / 2)) * time;
    };
    for (float time = ForesightStart; time < LongestFlight; time += ForesightStep) {
        const Vec2 stretch = placeAt(time + ForesightStep) - placeAt(time);
        if (const auto hit = physics.Raycast(placeAt(time), stretch, glm::length(stretch), _guard->Ground())) {
            // A hit at no distance means that the ray began inside the ground, where the normal
            // tells no slope, so level is assumed.
            const float slope = hit->Distance > 0 ? glm::degrees(std::atan2(-hit->Normal.x, hit->Normal.y)) : 0;
            // The middle of the stretch stands for the time of the hit: 0.55 for one between 0.5
            // and 0.6.
            return {time + ForesightStep / 2, slope};
        }
    }
    return {LongestFlight, 0};
}

} // namespace game
