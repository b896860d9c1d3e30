/*
 * Checks how driving feels, through tolerances on the motion of the simulated vehicle. The first
 * tests use one vehicle for steady speed, camera smoothness, jumps and revival; the later ones
 * repeat somersaults, climbs, gaps and rough handling for every vehicle type. Most use
 * `TestDrive`, which is already up to speed when it is built. The revival test instead plays the
 * game by script, as it needs a run that is lost without any input.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "level/GameCountersData.h"
#include "level/camera/MainCameraView.h"
#include "support/TestGame.h"
#include "vehicle/TestDrive.h"
#include "vehicle/records/PlayerPositionData.h"

using namespace game;
using engine::Vec2;

namespace {

TEST(VehicleFeel, HoldsItsSpeedOnFlatRoadWithoutABounce) {
    for (const float speed : {8.0f, 18.0f, 28.0f}) {
        TestDrive drive({.Speed = speed});
        // The condition is false by design, so this runs the full 4 s and levels the road at each
        // check, which also flattens the new stretches.
        drive.WaitUntil(4, [&] { return drive.LevelRoad(), false; });
        const float height = drive.Body().Position().y;
        // True means that a limit was broken within 10 s: contact lost, speed off by more than 0.3
        // or height by more than 0.005. Hence a timeout is the good result.
        const bool hasWavered = drive.WaitUntil(10, [&] {
            drive.LevelRoad();
            return !drive.IsOnRoad() || std::abs(drive.Body().Velocity().x - speed) > 0.3f ||
                   std::abs(drive.Body().Position().y - height) > 0.005f;
        });
        EXPECT_FALSE(hasWavered) << speed;
    }
}

TEST(VehicleFeel, DoesNotJudderAgainstTheCamera) {
    // Slow motion is tried too, as a rendered frame then covers much less simulated time.
    for (const float timeScale : {1.0f, 0.15f}) {
        TestDrive drive({.Speed = 28});
        drive.WaitUntil(4, [&] { return drive.LevelRoad(), false; });
        const auto lead = [&] {
            return drive.Get<MainCameraView>().Transform().Position().x - drive.Body().Transform().Position().x;
        };
        const float steadyLead = lead();
        // A fixed seed repeats the same uneven frames of 12 to 22 ms, which fall out of step with
        // a fixed physics step.
        engine::Random jitter(1);
        drive.Engine().Clock().SetTimeScale(timeScale);
        for (int frame = 0; frame < 200; ++frame) {
            drive.LevelRoad();
            // Calls the engine directly, because the session's own waits would not use these
            // varied frame lengths.
            drive.Engine().RunFrame(jitter.Range(0.012f, 0.022f));
            // The distance between camera and vehicle must stay constant; if one were smoothed
            // between physics steps and the other not, it would jump from frame to frame.
            ASSERT_NEAR(lead(), steadyLead, 0.01f) << "less than a pixel, at time scale " << timeScale;
        }
    }
}

TEST(VehicleFeel, AGentleDragCarriesItAndAQuickOneMakesAJumpThatItLands) {
    TestDrive gentle;
    // The slow drag covers 0.2 of the window in 0.6 s, the quick one below 0.3 in 0.2 s, which is
    // 4.5 times as fast.
    gentle.Flick(0.2f, 0.6f);
    gentle.Wait(2);
    EXPECT_EQ(gentle.TakeOffs, 0);

    TestDrive quick;
    quick.Flick(0.3f, 0.2f);
    quick.Wait(3);
    EXPECT_GT(quick.AirBonuses, 0);
    EXPECT_EQ(quick.Spins, 0);
    EXPECT_LT(quick.Tilt(), 30);
}

// An untouched run dies where the road has sunk under the slowing vehicle, often close to where a revive puts it back.
TEST(VehicleFeel, ARevivalSetsItDownOnTheRoadWithNoThrowAndNoSpin) {
    // Ten seeds give different roads and so different places of death, while a failure can be
    // repeated from the seed it prints.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        TestGame game({.Seed = seed, .Preferences = {{"TabletsCount", "5000"}}});
        ASSERT_TRUE(game.Run("wait 1\nclick OnClickStartEndlessGame\nuntil 600 screen == Reanimation\nwait 1\n"
                             "click OnClickReanimate\nuntil 2 state == Play"));
        game.RunFrame();
        const auto height = [&] { return game.Get<PlayerPositionData>().Position.y; };
        // Read one frame after play resumes, so it is the height at which the revive has put the
        // vehicle.
        const float placed = height();
        const int spins = game.Get<GameCountersData>().SpinsCount;
        // Sinking onto the road is allowed; rising by more than 0.05 within 3 s counts as being
        // thrown.
        EXPECT_FALSE(game.WaitUntil(3, [&] { return height() > placed + 0.05f; })) << "thrown, seed " << seed;
        EXPECT_EQ(game.Get<GameCountersData>().SpinsCount, spins) << "seed " << seed;
    }
}

class EveryVehicle : public testing::TestWithParam<VehicleType> {};

TEST_P(EveryVehicle, SomersaultsOnAHardFlickAndIsFlickedBackFromItsRoof) {
    TestDrive drive({.Vehicle = GetParam()});
    drive.Flick(0.35f, 0.1f);
    drive.Wait(3);
    // Exactly one spin: none would mean too weak a flick, and two too wild a one.
    EXPECT_EQ(drive.Spins, 1);
    EXPECT_LT(drive.Tilt(), 30);

    // With zero seconds this waits until the vehicle is at a road point, so it is turned over
    // there.
    drive.ApproachPoint(0);
    drive.Overturn();
    ASSERT_GT(drive.Tilt(), 80);
    // The drag starts at the vehicle's own place in the window, to push up the road beneath it.
    drive.DragUp(drive.PlaceOf(drive.Body().Position()), 0.25f, 0.15f);
    drive.Wait(2);
    EXPECT_LT(drive.Tilt(), 45);
}

TEST_P(EveryVehicle, ClimbsThirtyDegreesFromAStandstill) {
    TestDrive drive({.Vehicle = GetParam()});
    drive.ApproachPoint(0);
    for (RoadPointData& point : drive.Points()) {
        // Leaves the road under the vehicle alone and lifts what is more than 1 ahead to 3.5,
        // which makes a ramp.
        if (point.WorldPosition.x > drive.Body().Position().x + 1)
            point.LogicPosition.y = point.WorldPosition.y = 3.5f;
    }
    ASSERT_TRUE(drive.WaitUntil(2, [&] { return drive.Body().Rotation() > 30; }));
    // Stopping once the body leans past 30 degrees takes away its momentum, so the climb depends
    // on the drive alone.
    drive.Body().Stop();
    // The body's middle rides above the road, so a height over 3.8 means it has reached the top at
    // 3.5.
    EXPECT_TRUE(drive.WaitUntil(3, [&] { return drive.Body().Position().y > 3.8f; }));
}

TEST_P(EveryVehicle, ClearsEveryRoadState) {
    using enum RoadStateType;
    for (const RoadStateType state : {Gap, MiddleGap, Falling, FallingGap}) {
        TestDrive drive({.Road = state, .Vehicle = GetParam()});
        EXPECT_TRUE(drive.WaitUntil(25, [&] { return drive.VehiclePosition().x > 170; })) << engine::EnumName(state);
    }
}

TEST_P(EveryVehicle, StaysWholeAndOnTopOfTheRoadUnderARoughFinger) {
    // The type's number is the seed, so each vehicle gets its own repeatable strokes. It also sets
    // the speed: 7 gives 6 + 2 * 3 = 12, and the range is 6 to 18.
    const auto seed = static_cast<std::uint64_t>(GetParam());
    TestDrive drive({.Speed = 6.0f + seed % 5 * 3, .Roughness = 0.3f, .Vehicle = GetParam(), .Seed = seed});
    // Parts may move on their suspension, so 0.6 beyond the resting spread is allowed before the
    // vehicle counts as broken.
    const float wholeSpread = drive.Spread() + 0.6f;
    engine::Random random(seed);
    for (int stroke = 0; stroke < 30; ++stroke) {
        const Vec2 from(random.Range(0.08f, 0.4f), random.Range(0.2f, 0.8f));
        const Vec2 to(from.x + random.Range(-0.15f, 0.15f), random.Range(0.05f, 0.95f));
        // A low number makes a violent stroke and a high one a slow pull, while the finger stays
        // down for 40 moves in either case.
        const float strokeFrames = random.Range(3.0f, 25.0f);
        drive.Down(0, from);
        for (int frame = 1; frame <= 40; ++frame) {
            drive.Move(0, engine::Lerp(from, to, frame / strokeFrames));
            // Checked after every move, because a vehicle could sink in or come apart for a moment
            // and recover before the stroke ends.
            ASSERT_FALSE(drive.IsBuried());
            ASSERT_LT(drive.Spread(), wholeSpread);
        }
        drive.Up(0);
    }
    EXPECT_GT(drive.Body().Position().y, -5);
}

// Takes the types from the enum, so a new vehicle is tested without a change here, and names each
// case after its type.
INSTANTIATE_TEST_SUITE_P(Garage, EveryVehicle, testing::ValuesIn(engine::EnumValues<VehicleType>()),
                         [](const auto& test) { return std::string(engine::EnumName(test.param)); });

} // namespace
