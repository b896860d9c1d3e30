/*
 * Brings a run up to speed, then offers tests measurements of the vehicle and drag gestures timed
 * to its position. The constructor gets past the start before it subscribes, so the flight
 * counters begin at zero for the test itself. Measurements read the live body and road points,
 * while gestures run frames as they go. `Flick` joins the two: it waits with `ApproachPoint` and
 * then hands the place to `DragUp`.
 */
#include "vehicle/TestDrive.h"

#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "entities/Contexts.h"
#include "vehicle/VehicleView.h"
#include "vehicle/records/PlayerViewData.h"

using namespace game;
using engine::Vec2;

TestDrive::TestDrive(RoadRunOptions options) : RoadRun(options) {
    Publish<SignalGameHpStationInvisible>();
    // Ends when the vehicle is past x 0 and within 0.5 of the wanted speed, or after 10 s; the
    // result is not checked.
    WaitUntil(10, [&] { return VehiclePosition().x > 0 && Body().Velocity().x >= options.Speed - 0.5f; });

    auto& signalBus = Get<engine::SignalBus>();
    // The signal reports both directions; a landing adds false, which is 0, so the sum counts
    // take-offs.
    _subscriptions.Add<SignalGamePlayerAirChange>(signalBus, [this](const auto& change) { TakeOffs += change.IsAir; });
    _subscriptions.Add<SignalGamePlayerAir>(signalBus, [this] { ++AirBonuses; });
    _subscriptions.Add<SignalGamePlayerSpin>(signalBus, [this] { ++Spins; });
}

engine::RigidBody& TestDrive::Body() {
    return Get<PlayerViewData>().Vehicle->BodyRB();
}

float TestDrive::Tilt() {
    // Whole turns drop out, so a body that lands at 360 after a somersault has a tilt near 0.
    return std::abs(engine::DeltaAngle(0, Body().Rotation()));
}

bool TestDrive::IsOnRoad() {
    return Get<PlayerViewData>().Vehicle->IsPlayerCollideRoad();
}

bool TestDrive::IsPlaying() {
    return Get<CoreStateData>().StateType == CoreStateType::Play;
}

bool TestDrive::IsBuried() {
    // Tests a point 0.25 above the centre of mass, so wheels that sink in slightly do not count as
    // buried.
    const Vec2 aboveAxles = Body().WorldCenterOfMass() + Vec2(0, 0.25f);
    return Engine().Physics().OverlapPoint(aboveAxles, Engine().Layers().MaskOf("Road")) != nullptr;
}

float TestDrive::Spread() {
    float spread = 0;
    for (engine::RigidBody* part : Body().Object().GetComponentsInChildren<engine::RigidBody>())
        spread = std::max(spread, glm::distance(part->Position(), Body().Position()));
    return spread;
}

void TestDrive::LevelRoad() {
    for (RoadPointData& point : Points())
        point.LogicPosition.y = point.WorldPosition.y = Get<Contexts>().Game().InitRoadPosY().Value;
}

Vec2 TestDrive::ApproachPoint(float seconds) {
    // The x that the vehicle reaches in `seconds` at its present speed. At x 10 and speed 8, half
    // a second gives 14; if the next point is at 15, the wait ends near x 11.
    const auto reach = [&] { return Body().Position().x + Body().Velocity().x * seconds; };
    const auto next =
        std::ranges::find_if(Points(), [&](const auto& point) { return point.WorldPosition.x > reach(); });
    // Copied before the wait, because the run goes on meanwhile and the road points may change.
    // The road must already extend past `reach()`.
    const Vec2 point = next->WorldPosition;
    WaitUntil(5, [&] { return reach() >= point.x; });
    return PlaceOf(point);
}

void TestDrive::Overturn() {
    Body().SetRotation(180);
    // Raised so that the upturned vehicle does not start inside the road; its parts are then
    // stopped, and a second lets it settle.
    Body().SetPosition(Body().Position() + Vec2(0, 0.4f));
    for (engine::RigidBody* part : Body().Object().GetComponentsInChildren<engine::RigidBody>())
        part->Stop();
    Wait(1);
}

void TestDrive::DragUp(Vec2 from, float share, float seconds) {
    const int frames = playtest::FramesIn(seconds);
    Down(0, from);
    // The window's y grows downwards, so dragging up subtracts. For 6 frames the finger moves by
    // sixths, and the clamp holds it at the full share for two more, so it is lifted at rest.
    for (int frame = 1; frame <= frames + 2; ++frame)
        Move(0, from - Vec2(0, share * engine::Clamp01(static_cast<float>(frame) / frames)));
    Up(0);
}

void TestDrive::Flick(float share, float seconds) {
    // Waiting for a point `seconds` ahead makes the vehicle arrive as the drag of that length
    // ends.
    DragUp(ApproachPoint(seconds), share, seconds);
}
