/*
 * Drives an endless run through signals alone and checks the state, the time scale and the
 * counters that follow from them. Most of it concerns the revive window after a death: how long it
 * stays open, how skips and pauses affect it, and that it finishes once. The fixture subscribes
 * first and then starts the run, so each test begins about a second into play.
 */
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "engine/signals/Subscriptions.h"
#include "level/GameCountersData.h"
#include "level/progression/GameLevelController.h"
#include "progress/PlayerData.h"
#include "progress/levels/PlayerLevelsData.h"
#include "support/TestGame.h"

namespace game {
namespace {

class RunFlowTest : public testing::Test, public TestGame {
protected:
    RunFlowTest() {
        _subscriptions.Add<SignalCoreReanimationFinish>(Get<engine::SignalBus>(), [this] { ++_finishes; });
        Wait(0.1f);
        Publish(SignalMenuClickPlay{.GameType = GameType::Endless});
        Wait(1);
    }

    template <class Signal>
    void Publish(const Signal& signal) {
        Get<engine::SignalBus>().Publish(signal);
    }
    CoreStateType State() { return Get<CoreStateData>().StateType; }
    float TimeScale() { return Engine().Clock().TimeScale(); }
    void DieWithTablets() {
        Get<PlayerData>().CreditTablets(1000);
        Publish(SignalGamePlayerLeftScreen{});
    }

    engine::Subscriptions _subscriptions;
    int _finishes = 0;
};

TEST_F(RunFlowTest, TheReviveWindowOpensInSlowMotionAndRunsOutOnce) {
    DieWithTablets();
    Wait(1.1f);
    EXPECT_EQ(State(), CoreStateType::PreparingGameOver);
    EXPECT_FLOAT_EQ(TimeScale(), 0.2f);
    // A second death signal while the window is open must not start another ending. After 1.1 +
    // 8.3 = 9.4 seconds nothing has finished, and after 12.4 there is one finish.
    Publish(SignalGamePlayerLeftScreen{});
    Wait(8.3f);
    EXPECT_EQ(_finishes, 0);
    Wait(3);
    EXPECT_EQ(_finishes, 1);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(RunFlowTest, AFirstSkipShortensTheWindowAndASecondEndsIt) {
    DieWithTablets();
    Wait(2);
    Publish(SignalMenuClickReanimateSkip{});
    // The window survives this long after the first skip. The second skip ends it inside Publish,
    // as the count is checked without another frame.
    Wait(1.5f);
    EXPECT_EQ(_finishes, 0);
    Publish(SignalMenuClickReanimateSkip{});
    EXPECT_EQ(_finishes, 1);
}

TEST_F(RunFlowTest, APauseHoldsTheSlowDownAndAReviveDrivesOn) {
    DieWithTablets();
    Wait(0.2f);
    Back();
    Wait(2);
    ASSERT_EQ(State(), CoreStateType::Pause);
    // Back pauses the first time and resumes the second. The run returns to the state it was
    // paused in, not to Play.
    Back();
    Wait(1.5f);
    ASSERT_EQ(State(), CoreStateType::PreparingGameOver);

    // Copied before the revive, so the later score shows that the vehicle really drove on.
    const int metres = Get<GameCountersData>().CurrentMoveScore;
    Publish(SignalCoreReanimate{.PriceType = ReanimationPriceType::Tablets});
    Wait(5);
    EXPECT_EQ(State(), CoreStateType::Play);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_GT(Get<GameCountersData>().CurrentMoveScore, metres + 5);
    EXPECT_EQ(_finishes, 0);
}

TEST_F(RunFlowTest, SpinsChainUntilTheLanding) {
    Publish(SignalGamePlayerSpin{});
    Publish(SignalGamePlayerSpin{});
    Publish(SignalGamePlayerAirChange{.IsAir = false});
    Publish(SignalGamePlayerSpin{});
    // The first spin gives 5 and the second in the same jump 10. The landing breaks the chain, so
    // the third gives 5 again.
    EXPECT_EQ(Get<GameCountersData>().ExtraScore, 5 + 10 + 5);
}

TEST_F(RunFlowTest, OnlyReachedLevelsCanBeChosen) {
    const auto& levels = Get<PlayerLevelsData>();
    // Refused, since level 0 is the furthest reached. Completing it moves on to level 1, and from
    // there going back is allowed.
    Publish(SignalMenuClickChangeLevel{.IsNext = true});
    EXPECT_EQ(levels.LevelId, 0);
    Get<GameLevelController>().CompleteLevel();
    EXPECT_EQ(levels.LevelId, 1);
    EXPECT_FALSE(levels.PatientName().empty());
    Publish(SignalMenuClickChangeLevel{.IsNext = false});
    EXPECT_EQ(levels.LevelId, 0);
}

} // namespace
} // namespace game
