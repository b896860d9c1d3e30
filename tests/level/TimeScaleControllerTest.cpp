/*
 * Checks how impacts, requests and pauses combine into one time scale, with just the controller
 * and the core state bound instead of a whole game. State changes go through Enter, which keeps
 * the stored state and the signal in step.
 */
#include "level/time/TimeScaleController.h"

#include "core/signals/ContactSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "support/CoreFixture.h"

namespace game {
namespace {

void BindTimeScale(engine::Container& container) {
    container.BindValue(CoreStateData("")).GameType = GameType::Endless;
    container.BindSingle<TimeScaleController>();
}

class TimeScaleControllerTest : public CoreFixture {
protected:
    TimeScaleControllerTest() : CoreFixture(BindTimeScale) { Enter(CoreStateType::Play); }

    void Enter(CoreStateType state) {
        // The exchange stores the new state and yields the old one, so subscribers get both and
        // already find the new state in the data.
        Publish(SignalCoreStateChange{state, std::exchange(Get<CoreStateData>().StateType, state)});
    }
    float TimeScale() { return Game.Engine.Clock().TimeScale(); }
};

TEST_F(TimeScaleControllerTest, PlayResumesAtFullSpeedAfterAPauseInAFreezeOrADoublePause) {
    Publish(SignalGamePlayerImpactDisease{});
    Game.RunFrames(1);
    EXPECT_LT(TimeScale(), 0.5f);
    Enter(CoreStateType::Pause);
    // A repeated pause must not store the paused scale as the one to resume with.
    Enter(CoreStateType::Pause);
    Game.RunSeconds(1);
    EXPECT_LT(TimeScale(), 0.001f);
    Enter(CoreStateType::Play);
    Game.RunSeconds(1);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(TimeScaleControllerTest, ARequestGoesOnAfterAPauseFromWhereItStood) {
    Publish(SignalCoreChangeTimeScale{.Value = 0, .Duration = 1});
    Game.RunSeconds(0.5f);
    Enter(CoreStateType::Pause);
    Game.RunSeconds(1);
    Enter(CoreStateType::Play);
    Game.RunSeconds(0.25f);
    // The scale falls from 1 to 0 in a second: 0.5 before the pause and 0.25 after it leave 0.25.
    // The paused second does not count.
    EXPECT_NEAR(TimeScale(), 0.25f, 0.001f);
}

} // namespace
} // namespace game
