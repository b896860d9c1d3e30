/*
 * Plays touches on a running road and checks which point a finger holds and how high that point
 * goes. Touch positions are fractions of the window with y growing downwards, and the window is 10
 * world units high, so a finger that rises by 0.1 lifts its point by 1. The finger dictionary
 * links a finger to a point index from touch to release, and gliding, resting and pausing need
 * time to pass before they show.
 */
#include "core/signals/ContactSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/Transform.h"
#include "level/tutorial/TutorialData.h"
#include "road/RoadRun.h"
#include "road/RoadView.h"
#include "road/input/RoadPointsFingersDictionaryData.h"
#include "road/points/RoadSwitchPartsController.h"
#include "road/solid/NormalRoadPartView.h"
#include "road/solid/NormalRoadView.h"

using namespace game;
using engine::Vec2;

namespace {

// Matches a window height of 0.65: (0.5 - 0.65) * 10 = -1.5.
constexpr float StartHeight = -1.5f;

/// At the start of a run, point 2 lies in the middle of the window and point 3 at its right edge.
class RoadInput : public testing::Test {
protected:
    float Height(int point) { return run.Points()[point].LogicPosition.y; }
    const std::map<int, int>& Fingers() { return run.Get<RoadPointsFingersDictionaryData>().CurrentFingersDictionary; }

    bool IsDrawnThrough(Vec2 position) {
        const auto line = run.Get<NormalRoadView>().RoadPartsArray.front()->RoadLineRenderer->Positions();
        return std::ranges::any_of(line, [=](Vec2 point) { return glm::distance(point, position) < 0.01f; });
    }

    void Fling() {
        run.Down(0, {0.5f, 0.65f});
        run.Move(0, {0.5f, 0.6f});
        run.Up(0);
    }

    RoadRun run;
};

} // namespace

TEST_F(RoadInput, TheDrawnRoadFollowsAFingerOneToOneInTheSameFrameEvenInSlowMotion) {
    run.Engine().Clock().SetTimeScale(0.05f);
    run.Down(0, {0.5f, 0.65f});
    for (const float rise : {0.01f, 0.02f, 0.3f}) {
        run.Move(0, {0.55f, 0.65f - rise});
        // The finger went 0.05 of the window to the right, and the window is 160 / 9 units wide.
        // The rises count from the first touch and do not add up.
        EXPECT_TRUE(IsDrawnThrough({0.05f * 160 / 9, StartHeight + rise * 10})) << rise;
    }
}

TEST_F(RoadInput, TwoFingersTakeAPointEachAndLetGoOneByOne) {
    run.Down(0, {0.55f, 0.6f});
    // This touch is also nearer to point 2, but finger 0 holds that one, so it gets point 3.
    run.Down(1, {0.6f, 0.6f});
    run.Move(0, {0.55f, 0.5f});
    run.Move(1, {0.6f, 0.7f});
    EXPECT_NEAR(Height(2), StartHeight + 1, 0.01);
    EXPECT_NEAR(Height(3), StartHeight - 1, 0.01);

    run.Up(0);
    EXPECT_EQ(Fingers(), (std::map<int, int>{{1, 3}}));
    // Recycling moves the points down by two indices, so the held point 3 becomes 1 and the
    // finger's entry must follow.
    run.Get<RoadSwitchPartsController>().SwitchParts();
    EXPECT_EQ(Fingers(), (std::map<int, int>{{1, 1}})) << "its point has been recycled";
}

TEST_F(RoadInput, ARestingFingerDrawsTheRoadToItsHeight) {
    run.Down(0, {0.5f, 0.4f});
    run.Wait(1);
    EXPECT_NEAR(Height(2), 1, 0.31);
    run.Up(0);
    EXPECT_TRUE(Fingers().empty());
}

TEST_F(RoadInput, AFlingGlidesOnUntilATouchCatchesIt) {
    Fling();
    const float flungAt = Height(2);
    run.Wait(0.1f);
    EXPECT_GT(Height(2), flungAt + 0.03f);

    run.Down(0, {0.5f, 0.5f});
    const float caughtAt = Height(2);
    run.Wait(0.2f);
    EXPECT_EQ(Height(2), caughtAt);
}

TEST_F(RoadInput, APauseFreezesAGlide) {
    Fling();
    run.Back();
    // Gives the pause time to take hold before the height is noted.
    run.Wait(0.1f);
    ASSERT_EQ(run.Get<CoreStateData>().StateType, CoreStateType::Pause);
    const float pausedAt = Height(2);
    run.Wait(2);
    EXPECT_NEAR(Height(2), pausedAt, 0.001);
}

TEST_F(RoadInput, AFingerLiftedWhileInputIsOffDoesNotHandItsPointDown) {
    run.Down(0, {0.5f, 0.65f});
    run.Get<TutorialData>().CurrentStepType = TutorialStepType::FlasherActivation;
    run.Move(0, {0.5f, 0.4f});
    EXPECT_EQ(Height(2), StartHeight);
    run.Up(0);

    run.Get<TutorialData>().CurrentStepType = TutorialStepType::Complete;
    // The same finger number returns near point 3. An entry left over from the first touch would
    // still tie it to point 2.
    run.Down(0, {0.9f, 0.65f});
    EXPECT_EQ(Fingers().at(0), 3);
}

TEST_F(RoadInput, AnEnemaPushesTheNearestPointDownAsFarAsTheBottomOfTheScreen) {
    const SignalGameEnemaStayCollideRoad push{.ContactPoint = {1, 0, 0}, .MoveDeltaY = -1};
    run.Publish(push);
    EXPECT_EQ(Height(2), StartHeight - 0.5f);
    // A push of -1 moves the point by half a unit, so twenty more would reach -11 or lower without
    // a limit. The bottom of the screen is at -5.
    for (int step = 0; step < 20; ++step)
        run.Publish(push);
    EXPECT_NEAR(Height(2), -4.8, 0.1);
    EXPECT_EQ(Height(3), StartHeight);
}

TEST(RoadGapMarker, GivesWayToTheFingerThatHoldsTheGap) {
    RoadRun run({.Road = RoadStateType::Gap});
    ASSERT_TRUE(run.DriveInto(RoadStateType::Gap));
    const engine::Transform& marker = *run.Get<RoadView>().GapAttentionPoint;
    // The marker has to be inside the window before a finger can be put on it.
    ASSERT_TRUE(run.WaitUntil(3, [&] { return run.PlaceOf(marker.Position()).x < 0.9f; }));
    EXPECT_NEAR(marker.Position().x, run.Points()[5].WorldPosition.x, 0.001);

    run.Down(0, run.PlaceOf(marker.Position()));
    run.Wait(0.3f);
    EXPECT_LT(marker.LocalScale().x, 0.3f);
    run.Up(0);
    run.Wait(0.6f);
    EXPECT_EQ(marker.LocalScale().x, 1);
}
