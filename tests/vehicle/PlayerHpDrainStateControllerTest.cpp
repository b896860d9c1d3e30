/*
 * Checks how damage, death and stalling drain health over time, on a bare engine that holds just
 * the controller and the data it needs. Signals go in through the bus. The result is read in two
 * ways: as the drain value summed frame by frame, and as a list of short notices built from the
 * controller's own start and stop signals. The subscription is made after the engine has started,
 * because `Install` declares the signals during that start.
 */
#include "vehicle/health/PlayerHpDrainStateController.h"

#include <gtest/gtest.h>

#include "core/installers/SignalDeclarations.h"
#include "core/signals/HealthSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/container/Container.h"
#include "level/GameControllerSettings.h"
#include "support/TestEngine.h"
#include "vehicle/health/DrainPlayerHpData.h"

namespace game {
namespace {

class PlayerHpDrainStateControllerTest : public testing::Test, public TestEngine {
protected:
    PlayerHpDrainStateControllerTest() : TestEngine(Install) {
        _subscriptions.Add<SignalCoreSetDrainPlayerHp>(Get<engine::SignalBus>(), [this](const auto& signal) {
            // `IsStartDrain` has three cases: unset adds nothing, true marks the first drain to
            // begin and false the last to end. A first hit thus reads "+Damage first".
            const char* edge = !signal.IsStartDrain ? "" : *signal.IsStartDrain ? " first" : " last";
            Notices.push_back(fmt::format("{}{}{}", signal.IsAddDrain ? '+' : '-', signal.DrainHpType, edge));
        });
    }

    static void Install(engine::Container& container) {
        DeclareCoreSignals(container.Resolve<engine::SignalBus>());
        DeclareGameSignals(container.Resolve<engine::SignalBus>());
        // The state is put to Play here, since no real run is started that would do so.
        container.BindValue(CoreStateData("")).StateType = CoreStateType::Play;
        container.BindValue(GameControllerSettings());
        container.BindValue(DrainPlayerHpData());
        container.BindSingle<PlayerHpDrainStateController>();
    }

    template <class T>
    T& Get() {
        return Engine.Container().Resolve<T>();
    }

    void Publish(const auto& signal) { Get<engine::SignalBus>().Publish(signal); }
    void Hit() { Get<PlayerHpDrainStateController>().AddDrainHp(std::make_unique<PHDSDamage>(0.3f), true); }

    // Reads the value after each single frame, because `DrainValue` holds one frame's share and
    // not a running total.
    float DrainedIn(int frames) {
        float sum = 0;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            sum += Get<DrainPlayerHpData>().DrainValue;
        }
        return sum;
    }

    std::vector<std::string> Notices;

private:
    engine::Subscriptions _subscriptions;
};

TEST_F(PlayerHpDrainStateControllerTest, HitsStackAndOnlyTheFirstWaitsForTheDeathHand) {
    Hit();
    EXPECT_EQ(DrainedIn(5), 0);
    Hit();
    EXPECT_NEAR(DrainedIn(6), 0.1f, 0.001f);
    EXPECT_NEAR(DrainedIn(60), 0.5f, 0.02f);
    // The edges belong to the whole set of drains, so the second hit starts without "first" and
    // the drain that ends earlier has no "last".
    EXPECT_EQ(Notices, (std::vector<std::string>{"+Damage first", "+Damage", "-Damage", "-Damage last"}));
}

TEST_F(PlayerHpDrainStateControllerTest, DeathDoesNotStackAndEndsWithTheHealth) {
    Publish(SignalGamePlayerLeftScreen{});
    // The repeated signal must leave no second "+Death" among the notices.
    Publish(SignalGamePlayerLeftScreen{});
    RunFrames(20);
    // After 20 frames of delay, 12 frames take a total of 1.
    EXPECT_NEAR(DrainedIn(12), 1, 0.001f);
    // Health running out clears the drain at once, and the closing notice names None instead of
    // Death.
    Publish(SignalCoreHpOver{});
    EXPECT_EQ(DrainedIn(5), 0);
    EXPECT_EQ(Notices, (std::vector<std::string>{"+Death first", "-None last"}));
}

TEST_F(PlayerHpDrainStateControllerTest, AStallDrainsFromLeavingTheHospitalUntilTheNextMetre) {
    // A stall warning before the hospital has gone out of view must be ignored, so no notice may
    // appear.
    Publish(SignalGamePlayerMoveWarning{});
    Publish(SignalCoreCriticalHp{false});
    EXPECT_TRUE(Notices.empty());

    Publish(SignalGameHpStationInvisible{});
    Publish(SignalGamePlayerMoveWarning{});
    EXPECT_GT(DrainedIn(30), 0);
    // A rise in the move score shows that the vehicle advances again, which ends the stall drain.
    Publish(SignalCoreUpdateScore{.IsIncreaseMoveScore = true});
    EXPECT_EQ(DrainedIn(5), 0);

    // After the game is over, the same warning that worked above no longer starts a drain.
    Publish(SignalCoreGameOver{});
    Publish(SignalGamePlayerMoveWarning{});
    EXPECT_EQ(DrainedIn(30), 0);
}

} // namespace
} // namespace game
