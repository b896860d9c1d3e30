/*
 * Checks the flasher's life cycle in the real game: switching on, running out, breaking on the
 * road and being mended. The fixture starts an endless run with one flasher in stock, and the
 * tests then drive it with double taps and simulated time. What they compare is the flasher's
 * state, the light, the loose pieces and the player's stock. `Smash` is the shared way into the
 * crashed state.
 */
#include "core/signals/InputSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/Light.h"
#include "engine/scene/Scene.h"
#include "progress/PlayerData.h"
#include "support/TestRun.h"
#include "vehicle/PlayerControllerSettings.h"
#include "vehicle/VehicleView.h"
#include "vehicle/flasher/FlasherDestructible.h"
#include "vehicle/flasher/PlayerFlasherStateData.h"

namespace game {
namespace {

class FlasherTest : public testing::Test, public TestRun {
protected:
    FlasherTest() : TestRun({.Preferences = {{"FlashersCount", "1"}}}) { Start(GameType::Endless); }

    PlayerFlasherState State() { return Get<PlayerFlasherStateData>().FlasherState; }
    VehicleView& Vehicle() { return *Get<PlayerEntity>().VehicleView().Instance; }
    engine::SceneObject& Dome() { return Vehicle().Object().GetComponentInChildren<FlasherDestructible>()->Object(); }
    float LightIntensity() { return Dome().GetComponentInChildren<engine::Light>()->Intensity(); }
    std::size_t PiecesCount() { return Engine().Scene().Root().GetComponentsInChildren<FlasherPiece>().size(); }
    void DoubleTap() { Publish(SignalCoreInputDoubleTap{}); }

    /// Drops the vehicle on its roof, and then puts it back on its wheels.
    void Smash() {
        // Lifted by 0.6 and turned over, the vehicle comes down with the dome against the road.
        Vehicle().Activate(VehiclePosition() + engine::Vec3(0, 0.6f, 0));
        Vehicle().BodyRB().SetRotation(180);
        // A failed assertion here returns from `Smash` but not from the test that called it.
        ASSERT_TRUE(WaitUntil(1, [this] { return State() == PlayerFlasherState::Crashed; }));
        Vehicle().Activate(VehiclePosition());
    }
};

TEST_F(FlasherTest, ASecondDoubleTapStartsItsTimeOver) {
    // Shortened before the first tap, so that the waits below can be measured against one second.
    Get<PlayerControllerSettings>().FlasherDuration = 1;
    DoubleTap();
    Wait(0.7f);
    DoubleTap();
    // Now 1.4 s have passed since the first tap but 0.7 s since the second, so the light is still
    // on only if the second restarted the time.
    Wait(0.7f);
    EXPECT_EQ(State(), PlayerFlasherState::TimerActivation);
    EXPECT_GT(LightIntensity(), 0);

    Wait(1);
    EXPECT_EQ(State(), PlayerFlasherState::Init);
    EXPECT_EQ(LightIntensity(), 0);
    // Running out by itself costs nothing; the stock goes down when a broken flasher is replaced.
    EXPECT_EQ(Get<PlayerData>().FlashersCount(), 1);
}

TEST_F(FlasherTest, ShattersOnTheRoadAndIsReplacedWhileTheStockLasts) {
    Smash();
    EXPECT_FALSE(Dome().IsActive());
    EXPECT_GT(PiecesCount(), 0u);
    // Tapped with no wait after the crash, this must be ignored; the same tap 0.6 s later is
    // accepted.
    DoubleTap();
    EXPECT_EQ(State(), PlayerFlasherState::Crashed) << "too soon after the crash";

    Wait(0.6f);
    DoubleTap();
    EXPECT_EQ(State(), PlayerFlasherState::TimerActivation);
    EXPECT_TRUE(Dome().IsActive());
    EXPECT_EQ(Get<PlayerData>().FlashersCount(), 0);

    // The replacement used up the stock of one, so after this second crash a tap has nothing to
    // fit, however long it waits.
    Smash();
    Wait(0.6f);
    DoubleTap();
    EXPECT_EQ(State(), PlayerFlasherState::Crashed);
}

TEST_F(FlasherTest, AReviveMendsItForFreeAndClearsThePieces) {
    Smash();
    // The revive is given a frame to take effect before the state is read. Unlike a replacement,
    // it leaves the stock at 1.
    Publish(SignalCoreReanimate{});
    RunFrame();
    EXPECT_EQ(State(), PlayerFlasherState::Init);
    EXPECT_TRUE(Dome().IsActive());
    EXPECT_EQ(PiecesCount(), 0u);
    EXPECT_EQ(Get<PlayerData>().FlashersCount(), 1);
}

} // namespace
} // namespace game
