/*
 * Frames of chosen lengths are fed to the clock and the physics steps it grants are counted.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"

namespace {

int StepsOfFrame(engine::Clock& clock, float seconds) {
    clock.BeginFrame(seconds);
    int steps = 0;
    while (clock.NextPhysicsStep())
        ++steps;
    return steps;
}

TEST(ClockTest, AStallIsNotMadeUpAndSteadyFramesTakeOneStepEach) {
    engine::Clock clock;
    EXPECT_EQ(StepsOfFrame(clock, 10), engine::Clock::MaxStepsPerFrame);
    // So many frames bring out rounding errors, which would add up to a skipped or doubled step.
    for (int frame = 0; frame < 1'000'000; ++frame)
        ASSERT_EQ(StepsOfFrame(clock, engine::Clock::FixedDeltaTime), 1) << frame;
}

} // namespace
