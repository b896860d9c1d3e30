/*
 * Follows a routine by the number it writes at each stage, and checks that it ends with its host.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/routine/Routines.h"
#include "support/TestEngine.h"

namespace {

engine::Routine Count(int& step) {
    step = 1;
    co_await engine::Wait::EndOfFrame();
    step = 2;
    co_await engine::Wait::NextFrame();
    step = 3;
}

struct RoutinesTest : testing::Test, TestEngine {
    engine::Component& Host = Make("{}").AddComponent<engine::Component>();
    int Step = 0;
    // Declared last because it needs the other two: the routine belongs to Host and writes to Step
    // through a reference.
    engine::RoutineHandle Handle = Engine.Routines().Start(Host, Count(Step));
};

TEST_F(RoutinesTest, ResumeAfterDrawingAndInTheNextFrameEvenWhileTimeStandsStill) {
    Engine.Clock().SetTimeScale(0);
    // The callback runs before the wait for the end of the frame is over, hence 1 inside and 2
    // afterwards.
    Engine.RunFrame(engine::Clock::FixedDeltaTime, [this] { EXPECT_EQ(Step, 1); });
    EXPECT_EQ(Step, 2);
    Engine.RunFrame(engine::Clock::FixedDeltaTime, [this] { EXPECT_EQ(Step, 3); });
    EXPECT_FALSE(Handle.IsRunning());
}

TEST_F(RoutinesTest, DieWithTheirHost) {
    Host.Object().Destroy();
    RunFrames(2);
    EXPECT_EQ(Step, 1);
    EXPECT_FALSE(Handle.IsRunning());
}

} // namespace
