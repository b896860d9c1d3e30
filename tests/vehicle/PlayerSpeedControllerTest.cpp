/*
 * Checks the target speed that the controller works out from the stage, the road contact and the
 * bonuses. The fixture binds the controller with default settings on a bare engine, announces a
 * game start and enters a first stage with a base speed of 10. Tests publish signals, let
 * simulated time pass and read the shared `PlayerSpeedData`. No vehicle is involved, so the
 * numbers are those of the controller alone.
 */
#include "vehicle/speed/PlayerSpeedController.h"

#include <gtest/gtest.h>

#include "core/installers/SignalDeclarations.h"
#include "core/signals/ContactSignals.h"
#include "core/signals/FlasherSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/container/Container.h"
#include "level/stages/GameComplexityState.h"
#include "support/TestEngine.h"
#include "vehicle/PlayerControllerSettings.h"
#include "vehicle/flasher/PlayerFlasherStateData.h"
#include "vehicle/speed/PlayerSpeedData.h"
#include "world/boosters/SpeedBoostAreaView.h"

namespace game {
namespace {

class PlayerSpeedControllerTest : public testing::Test, public TestEngine {
protected:
    // Runs after `Install`, so the signals are declared and the controller is bound before these
    // two are published.
    PlayerSpeedControllerTest() : TestEngine(Install) {
        Publish(SignalCoreGameStart{});
        EnterStage(0, 10);
    }

    static void Install(engine::Container& container) {
        DeclareCoreSignals(container.Resolve<engine::SignalBus>());
        DeclareGameSignals(container.Resolve<engine::SignalBus>());
        container.BindValue(CoreStateData("")).StateType = CoreStateType::Play;
        container.BindValue(PlayerControllerSettings());
        container.BindValue(PlayerSpeedData());
        container.BindValue(PlayerFlasherStateData());
        container.BindSingle<PlayerSpeedController>();
    }

    void Publish(const auto& signal) { Engine.Container().Resolve<engine::SignalBus>().Publish(signal); }
    const PlayerSpeedData& Data() { return Engine.Container().Resolve<PlayerSpeedData>(); }

    // The signal carries a pointer to the local `stage`, which is valid only until this method
    // returns.
    void EnterStage(int index, float speed) {
        GameComplexityData row;
        row.BasePlayerSpeed = speed;
        const GameComplexityState stage(row, index, Engine.Random(), Engine.Log());
        Publish(SignalCoreUpdateGameComplexity{&stage});
    }

    float SpeedAfter(float seconds) {
        RunSeconds(seconds);
        return Data().Speed;
    }
};

TEST_F(PlayerSpeedControllerTest, StartsSlowlyAndFollowsTheStages) {
    // The run begins near 6, not at the stage's 10, and is still below 9 about five seconds later.
    EXPECT_NEAR(SpeedAfter(0.05f), 6, 0.1f);
    EXPECT_LT(SpeedAfter(5), 9);
    EnterStage(1, 14);
    EXPECT_FLOAT_EQ(SpeedAfter(3.1f), 14);
    // The ten further seconds would show a leftover ramp of the first stage, as it would pull the
    // speed from 14 back towards 10.
    EXPECT_FLOAT_EQ(SpeedAfter(10), 14) << "the first stage's ramp was replaced";
}

TEST_F(PlayerSpeedControllerTest, LetsGoOnlyAfterASecondOffTheRoad) {
    // Long enough for the opening ramp to end, so that the speed rests at exactly 10.
    RunSeconds(15);
    Publish(SignalGameCarWheelsCollideRoad{false});
    // Contact returns after 0.9 s, inside the second of grace, so the speed must not drop.
    RunSeconds(0.9f);
    Publish(SignalGameCarWheelsCollideRoad{true});
    EXPECT_FLOAT_EQ(SpeedAfter(1), 10);

    Publish(SignalGameCarWheelsCollideRoad{false});
    // This time contact stays lost, and within 2.1 s, grace included, the speed has fallen to
    // zero.
    EXPECT_FLOAT_EQ(SpeedAfter(2.1f), 0);
    Publish(SignalCoreReanimate{});
    // A revive gives the full 10 back almost at once, without the slow start of a new run.
    EXPECT_FLOAT_EQ(SpeedAfter(0.05f), 10);
}

TEST_F(PlayerSpeedControllerTest, BonusesAddUpAndFade) {
    RunSeconds(15);
    SpeedBoostAreaView booster;
    Publish(SignalGamePlayerFlasherActivate{});
    Publish(SignalGamePlayerEnterBoosterArea{&booster});
    // The base 10, the flasher's 10 and the booster's 20 make 40. Without the booster 20 is left,
    // and without the flasher 10.
    EXPECT_FLOAT_EQ(SpeedAfter(0.6f), 40);
    EXPECT_EQ(Data().SpeedAcceleration, 500);

    Publish(SignalGamePlayerExitBoosterArea{&booster, booster.BoosterType()});
    // Read with no frame in between, so the acceleration must change while the signal is handled;
    // the speed itself fades over later frames.
    EXPECT_EQ(Data().SpeedAcceleration, 150);
    EXPECT_FLOAT_EQ(SpeedAfter(1.1f), 20);
    Publish(SignalGamePlayerFlasherDisable{});
    EXPECT_FLOAT_EQ(SpeedAfter(1.6f), 10);
}

TEST_F(PlayerSpeedControllerTest, AFlasherSwitchedOnWhileItsBonusFadesKeepsTheBonus) {
    RunSeconds(15);
    Publish(SignalGamePlayerFlasherActivate{});
    RunSeconds(1);
    Publish(SignalGamePlayerFlasherDisable{});
    // Of the bonus of 10, more than half has faded by now, and the fade is still under way.
    EXPECT_LT(SpeedAfter(0.7f), 15);
    Publish(SignalGamePlayerFlasherActivate{});
    // The old fade must be dropped on reactivation; if it ran on, it would take the new bonus away
    // and leave 10.
    EXPECT_FLOAT_EQ(SpeedAfter(2), 20);
}

} // namespace
} // namespace game
