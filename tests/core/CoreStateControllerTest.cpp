/*
 * Drives the state controller with published signals and checks the state it leaves in the shared
 * CoreStateData. After publishes a signal, runs one frame and returns the state, since a change
 * may land only at the end of the frame. Within a test each step starts from the state the step
 * before it left, so their order matters.
 */
#include "core/state/CoreStateController.h"
#include "core/signals/InputSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "support/CoreFixture.h"

namespace game {

namespace {

using enum CoreStateType;

class CoreStateControllerTest : public CoreFixture {
protected:
    CoreStateControllerTest()
        : CoreFixture([](engine::Container& container) {
              container.BindValue(CoreStateData("1.0"));
              container.BindSingle<CoreStateController>();
          }) {}

    /// The state at the end of the frame in which the signal is published.
    CoreStateType After(const auto& signal) {
        Publish(signal);
        Game.RunFrames(1);
        return Data.StateType;
    }

    CoreStateData& Data = Get<CoreStateData>();
};

TEST_F(CoreStateControllerTest, ALevelRunWaitsBehindThePatientTabletUntilItIsSwipedAway) {
    // Time is all but stopped here, yet the pause must still arrive within the 0.35 seconds run
    // below.
    Game.Engine.Clock().SetTimeScale(0.00001f);
    EXPECT_EQ(After(SignalCorePreGameStart{.GameType = GameType::Level}), Play);
    Game.RunSeconds(0.35f);
    EXPECT_EQ(Data.StateType, Pause);
    // Back does nothing while the tablet is up; only the tablet's own signal resumes play. From
    // then on back switches between Pause and Play.
    EXPECT_EQ(After(SignalCoreBackEvent{}), Pause);
    EXPECT_EQ(After(SignalMenuPatientTabletDeactivate{}), Play);
    EXPECT_EQ(After(SignalCoreBackEvent{}), Pause);
    EXPECT_EQ(After(SignalCoreBackEvent{}), Play);

    EXPECT_EQ(After(SignalCoreLevelComplete{}), PreparingGameOver);
    // The signal that resumed play before now leads from PreparingGameOver to the main menu, and a
    // repeat there changes nothing.
    EXPECT_EQ(After(SignalMenuPatientTabletDeactivate{}), MainMenu);
    EXPECT_EQ(After(SignalMenuPatientTabletDeactivate{}), MainMenu);
}

TEST_F(CoreStateControllerTest, BackTogglesThePauseOnlyWhenNothingElseTakesIt) {
    // On the main menu there is no run to pause, so back leaves the state alone.
    EXPECT_EQ(After(SignalCoreBackEvent{}), MainMenu);
    Publish(SignalCorePreGameStart{.GameType = GameType::Endless});
    // An open window keeps back from pausing the run; once the flag is cleared, the same signal
    // pauses it.
    Data.IsShowModaleWindow = true;
    EXPECT_EQ(After(SignalCoreBackEvent{}), Play);
    Data.IsShowModaleWindow = false;
    EXPECT_EQ(After(SignalCoreBackEvent{}), Pause);
    // A context on the stack blocks the way out of a pause in the same manner, until it is popped.
    Data.UIContextsStack.push(BaseUIContextType::PauseContext);
    EXPECT_EQ(After(SignalCoreBackEvent{}), Pause);
    Data.UIContextsStack.pop();
    EXPECT_EQ(After(SignalCoreBackEvent{}), Play);
}

TEST_F(CoreStateControllerTest, AReviveClearsTheDeathAtOnceAndResumesAtTheEndOfTheFrame) {
    Publish(SignalCorePreGameStart{.GameType = GameType::Endless});
    Publish(SignalCoreStartGameOverPrepare{});
    Publish(SignalCoreGameOverPrepare{});
    EXPECT_TRUE(Data.IsPatientDead);

    // The list is held by reference and fills as signals arrive, so it can be checked as empty
    // right after the revive and again for its single entry after the frame.
    const auto& changes = Record<SignalCoreStateChange>();
    Publish(SignalCoreReanimate{});
    EXPECT_FALSE(Data.IsPatientDead || Data.IsStartGameOverPrepare);
    EXPECT_TRUE(changes.empty());
    Game.RunFrames(1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].LastCoreStateType, PreparingGameOver);
    EXPECT_EQ(changes[0].CoreStateType, Play);
    EXPECT_EQ(After(SignalCoreGameOver{}), MainMenu);
}

} // namespace

} // namespace game
