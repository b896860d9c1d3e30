/*
 * Checks the vehicle's view and what depends on it: flight events, the report of a lost vehicle,
 * booster areas, motion without physics and the highlights. The flight tracker is tested alone
 * with a table of steps. The other tests use a `TestDrive` and place the body, change the player
 * entity or publish signals. They then let time pass and read the state back.
 */
#include "vehicle/VehicleView.h"

#include <gtest/gtest.h>

#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "entities/Contexts.h"
#include "progress/PlayerData.h"
#include "vehicle/TestDrive.h"
#include "vehicle/records/PlayerViewData.h"

using namespace game;
using engine::Vec2;

namespace {

TEST(FlightTracker, CountsEachSomersaultOfAFlightWhicheverWayItTurns) {
    using enum FlightEvent;
    struct Row {
        bool IsOnRoad;
        float Rotation;
        FlightEvent Event;
    };
    // One tracker goes through all the rows, so a row's result depends on those before it and
    // their order must be kept.
    FlightTracker flight;
    // A spin counts after 245 degrees from the take-off or the last spin: up at 10, it comes at
    // 255 and again at 500, but not at 254 or 499. Turning back counts too, as 120 to -125 is 245.
    // The flight from 360 down to 120 turns 240, so it has none. Before the first road contact
    // nothing is reported.
    for (const Row row : {Row{false, 720, None},
                          {true, 10, Landing},
                          {true, 300, None},
                          {false, 10, TakeOff},
                          {false, 254, None},
                          {false, 255, Spin},
                          {false, 499, None},
                          {false, 500, Spin},
                          {true, 360, Landing},
                          {false, 360, TakeOff},
                          {true, 120, Landing},
                          {false, 120, TakeOff},
                          {false, -125, Spin}})
        EXPECT_EQ(flight.Step(row.IsOnRoad, row.Rotation), row.Event) << row.Rotation;
}

TEST(PlayerController, ReportsAVehicleThatStaysBelowTheScreenAndRevivesItOnTheRoad) {
    TestDrive drive;
    drive.Wait(2);
    int reports = 0;
    engine::Subscriptions subscriptions;
    subscriptions.Add<SignalGamePlayerLeftScreen>(drive.Get<engine::SignalBus>(), [&] { ++reports; });
    const Vec2 onRoad = drive.Body().Position();

    drive.Body().SetPosition({onRoad.x, -30});
    // Below the screen for 0.8 s, then back: the time limit must not have passed yet, and the
    // return must cancel it.
    drive.Wait(0.8f);
    drive.Body().SetPosition(onRoad);
    drive.Wait(1);
    EXPECT_EQ(reports, 0) << "it came back in time";

    drive.Body().SetPosition({onRoad.x, -30});
    // Tilted as well, so that the revive has to set it upright and not just lift it.
    drive.Body().SetRotation(100);
    drive.Wait(1.1f);
    // 1.1 s is past the limit, and staying below must give one report, not one per frame.
    EXPECT_EQ(reports, 1);

    drive.Publish<SignalCoreReanimate>();
    drive.Wait(1.5f);
    EXPECT_TRUE(drive.IsOnRoad());
    EXPECT_LT(drive.Tilt(), 10);
    EXPECT_GT(drive.Body().Velocity().x, 1);
}

TEST(PlayerController, AVehicleThatWasHiddenWhileALevelEndedStillDrives) {
    TestDrive drive;
    const engine::Ref<VehicleView> first = drive.Get<PlayerViewData>().Vehicle;
    // Switches physics off and on again with a frame after each, so the view handles both changes
    // before the run ends.
    for (const bool isSimulated : {false, true}) {
        drive.Get<PlayerEntity>().SetSimulateRigidbody(isSimulated);
        drive.RunFrame();
    }
    drive.Publish<SignalCoreGameOver>();
    drive.Wait(1);

    drive.Get<PlayerData>().SetCurrentVehicleType(VehicleType::TankAmbulance);
    drive.Publish(SignalMenuClickPlay{.GameType = GameType::Endless});
    drive.Wait(4);
    // The first vehicle may be destroyed or just inactive; either way it must not remain beside
    // the new one.
    EXPECT_FALSE(first && first->IsActive());
    EXPECT_GT(drive.Body().Position().x, 0);
}

TEST(VehicleView, ReportsABoosterAreaAndSpeedsUpInIt) {
    for (const VehicleType vehicle : {VehicleType::Ambulance, VehicleType::BicycleNurse}) {
        TestDrive drive({.Road = RoadStateType::MiddleGap, .Vehicle = vehicle});
        PlayerEntity& player = drive.Get<PlayerEntity>();
        ASSERT_TRUE(drive.WaitUntil(20, [&] { return player.IsBoosterAreaActive(); }));
        // Waits until the area is left as well, which shows that the exit is reported and that the
        // speed is read after the boost.
        ASSERT_TRUE(drive.WaitUntil(2, [&] { return !player.IsBoosterAreaActive(); }));
        EXPECT_GT(drive.Body().Velocity().x, 12);
    }
}

TEST(VehicleView, OffPhysicsItFollowsThePlayerEntityInOnePiece) {
    TestDrive drive({.Vehicle = VehicleType::AmbulanceWithTrail});
    PlayerEntity& player = drive.Get<PlayerEntity>();
    const float spread = drive.Spread();
    // With physics off, the position and rotation set on the entity must carry the body there and
    // tilt it by 45 degrees.
    player.SetSimulateRigidbody(false);
    player.ReplacePosition({20, 4, 0});
    player.ReplaceRotation(45);
    drive.Wait(0.5f);
    EXPECT_NEAR(glm::distance(drive.Body().Position(), Vec2(20, 4)), 0, 1e-3f);
    EXPECT_NEAR(drive.Tilt(), 45, 1e-3f);
    // The spread is the same as before the move, so parts such as the trailer came along and kept
    // their distance.
    EXPECT_NEAR(drive.Spread(), spread, 0.01f);
}

TEST(VehicleHighlights, TheGlowRunsOnUndisturbedAndTheDamageBlinkStartsOver) {
    using enum VehicleHelperComponentType;
    TestDrive drive;
    VehicleHighlights highlights;
    highlights.Collect(drive.Body().Object());
    // Both highlights are asked for at 0 s and again at 0.55 s, and the checks follow at 1.1 s and
    // 1.25 s.
    for (int hit = 0; hit < 2; ++hit) {
        highlights.SetActive(SpawnTabletsHighlight, true);
        highlights.SetActive(TakeDamageHighlight, true);
        drive.Wait(0.55f);
    }
    // At 1.1 s the glow is over, since the second request did not restart it. The blink did
    // restart at 0.55 s, so it is still on here and off 0.7 s after that hit.
    EXPECT_FALSE(drive.Body().Object().Find("Frame/AirGlow")->IsActive());
    EXPECT_TRUE(drive.Body().Object().Find("Frame/DamageBlink")->IsActive());
    drive.Wait(0.15f);
    EXPECT_FALSE(drive.Body().Object().Find("Frame/DamageBlink")->IsActive());
}

} // namespace
