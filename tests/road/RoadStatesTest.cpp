/*
 * Drives the road through its states and checks what the player would see and touch: the ends of
 * the solid pieces, the number of falling pieces and the fineness of the colliders. Some tests
 * force a switch through SwitchInto and look at the result after one frame, while others let the
 * vehicle drive until the game switches by itself. The helpers read the views rather than the
 * road's data, so a state that is entered but not drawn is noticed too.
 */
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/PathCollider.h"
#include "engine/render/lines/LineRenderer.h"
#include "road/RoadControllerSettings.h"
#include "road/RoadRun.h"
#include "road/falling/FallingRoadPartView.h"
#include "road/points/RoadSwitchPartsController.h"
#include "road/solid/NormalRoadPartView.h"
#include "road/solid/NormalRoadView.h"
#include "road/states/RoadStateData.h"

using namespace game;
using enum RoadStateType;

namespace {

// The wish has to be set before the switch that reads it, and the frame lets the views catch up.
// It is a wish and no more: a falling road that has lasted one switch goes on to its successor
// whatever is asked for.
void SwitchInto(RoadRun& run, RoadStateType state) {
    run.Get<RoadStateData>().NextRoadType = state;
    run.Get<RoadSwitchPartsController>().SwitchParts();
    run.RunFrame();
}

/// The world x of the two ends of a solid piece.
std::pair<float, float> SpanOf(RoadRun& run, int piece) {
    // The renderer holds its points relative to the piece, so they are turned into world places
    // before they are compared with the road's points. The piece must have a line, as an empty one
    // has no front or back.
    const NormalRoadPartView& part = *run.Get<NormalRoadView>().RoadPartsArray[piece];
    const auto line = part.RoadLineRenderer->Positions();
    return {part.Transform().TransformPoint(line.front()).x, part.Transform().TransformPoint(line.back()).x};
}

// The container's own list is handed out by reference, so it must not be used after the run is
// gone.
const std::vector<FallingRoadPartView*>& FallingPieces(RoadRun& run) {
    return run.Engine().Container().ListOf<FallingRoadPartView>();
}

auto ShownFallingPieces(RoadRun& run) {
    return std::ranges::count_if(FallingPieces(run), [](const FallingRoadPartView* piece) {
        // Being active is not enough, because a piece may be active and have no line to show.
        return piece->IsActive() && piece->RoadLineRenderer->PositionCount() > 0;
    });
}

/// The solid road's collider points per unit of road that they cover.
float ColliderDensity(RoadRun& run) {
    // Points and lengths are summed before the division, so a long piece weighs more than a short
    // one. At least one piece needs an outline, or the result is 0 / 0, which no EXPECT_NEAR
    // accepts.
    float points = 0;
    float length = 0;
    for (const NormalRoadPartView* part : run.Get<NormalRoadView>().RoadPartsArray) {
        const auto& outline = part->RoadCollider->Points();
        // A piece without an outline has no leftmost or rightmost point to take.
        if (outline.empty())
            continue;
        const auto [left, right] = std::ranges::minmax(outline, {}, [](engine::Vec2 point) { return point.x; });
        points += static_cast<float>(outline.size());
        length += right.x - left.x;
    }
    return points / length;
}

} // namespace

TEST(RoadStates, GapsOpenBetweenTheHalvesAndTheRoadAheadNeverShifts) {
    RoadRun run;
    const auto& settings = run.Get<RoadControllerSettings>();
    const std::pair<RoadStateType, float> switches[] = {{Gap, settings.RoadGapRelativeSize},
                                                        {MiddleGap, settings.RoadMiddleGapRelativeSize},
                                                        {Gap, settings.RoadGapRelativeSize}};
    for (const auto& [state, gapSize] : switches) {
        // Read before each switch, since the switch makes this end the end of piece 0. Piece 1
        // then starts one gap further on.
        const float roadEnd = run.Points().back().WorldPosition.x;
        SwitchInto(run, state);
        EXPECT_NEAR(SpanOf(run, 0).second, roadEnd, 0.001);
        EXPECT_NEAR(SpanOf(run, 1).first, roadEnd + gapSize, 0.001);
        EXPECT_EQ(run.Get<NormalRoadView>().Trampoline->Object().IsActive(), state == MiddleGap);
    }
    // Point 6 opens the second half, which becomes the first one with the switch. It must stay
    // where the player already saw it, even though the gaps before it are no longer counted.
    const float firstAhead = run.Points()[6].WorldPosition.x;
    SwitchInto(run, Normal);
    EXPECT_NEAR(SpanOf(run, 0).first, firstAhead, 0.001);
    EXPECT_EQ(run.Get<RoadStateData>().AccumulativeGap, 0);
}

TEST(RoadStates, FallingRoadLastsTwoSwitchesEvenOnTheWidestScreenAndTheSteepestHills) {
    RoadRun run({.Roughness = 1, .Size = {1680, 720}});
    const std::tuple<RoadStateType, RoadStateType, int> kinds[] = {{Falling, AfterFalling, 20},
                                                                   {FallingGap, AfterFallingGap, 2}};
    for (const auto& [state, successor, piecesCount] : kinds) {
        SwitchInto(run, state);
        EXPECT_EQ(ShownFallingPieces(run), piecesCount);
        // Gap is asked for on purpose: the falling road must refuse it, move to its successor and
        // keep its pieces, since the vehicle may still be on them.
        SwitchInto(run, Gap);
        EXPECT_EQ(run.RoadState(), successor);
        EXPECT_EQ(ShownFallingPieces(run), piecesCount);
    }
    // The second switch after FallingGap is the one that clears the pieces away.
    SwitchInto(run, Normal);
    EXPECT_EQ(ShownFallingPieces(run), 0);
    EXPECT_EQ(run.Engine().Log().ErrorCount(), 0);
}

// A piece that is half the road is no finer than the whole road, or a long run slows down as such roads come more often.
TEST(RoadStates, TheSolidRoadIsAsFineOnEveryKindOfRoad) {
    // The yardstick has the same roughness as the runs below, so the kind of road is the only
    // option that differs.
    RoadRun normalRun({.Roughness = 0.5f});
    normalRun.Wait(1);
    const float normal = ColliderDensity(normalRun);
    const std::pair<RoadStateType, RoadStateType> kinds[] = {{Gap, Gap},
                                                             {MiddleGap, MiddleGap},
                                                             {Falling, Falling},
                                                             {Falling, AfterFalling},
                                                             {FallingGap, FallingGap},
                                                             {FallingGap, AfterFallingGap}};
    // Each pair gets a run of its own, so no earlier road leaves its mark on the measurement.
    for (const auto& [road, state] : kinds) {
        RoadRun run({.Road = road, .Roughness = 0.5f});
        ASSERT_TRUE(run.DriveInto(state));
        // After a falling half the solid one is measured once the vehicle has reached it.
        ASSERT_TRUE(run.WaitUntil(10, [&] { return run.VehiclePosition().x > SpanOf(run, 0).first; }));
        EXPECT_NEAR(ColliderDensity(run), normal, normal * 0.15f) << engine::EnumName(state);
    }
}

TEST(RoadStates, AStateWithoutRulesIsReportedAndNeverEntered) {
    RoadRun run({.Road = Rope});
    // No wish is set here, so the next state has to come from the run's own list, where Rope is
    // the sole choice.
    run.Get<RoadSwitchPartsController>().SwitchParts();
    EXPECT_EQ(run.RoadState(), Normal);
    EXPECT_GT(run.Engine().Log().ErrorCount(), 0);
}

TEST(RoadStates, AReviveFlattensTheRoadWhereItIsAndAGameOverStartsItAnew) {
    RoadRun run({.Roughness = 1});
    // This is a copy, because the points themselves change with the switch and the two signals
    // below.
    const auto firstLayout = run.Points();
    SwitchInto(run, Falling);
    const float roadStart = run.Points().front().LogicPosition.x;

    // No frame is run between either signal and its checks, so the road must be rebuilt by the
    // time Publish returns.
    run.Publish<SignalCoreReanimate>();
    EXPECT_EQ(run.RoadState(), Normal);
    EXPECT_EQ(ShownFallingPieces(run), 0);
    // The logic position leaves out the gaps, so this also shows that the revived road carries no
    // shift.
    EXPECT_EQ(SpanOf(run, 0).first, roadStart);
    EXPECT_EQ(run.Points().back().LogicPosition.y, firstLayout.back().LogicPosition.y);

    run.Publish<SignalCoreGameOver>();
    EXPECT_EQ(SpanOf(run, 0), std::pair(firstLayout.front().WorldPosition.x, firstLayout.back().WorldPosition.x));
}

TEST(RoadStates, APieceDropsUnderAVehicleThatLingersAndComesBackWithTheNextFallingRoad) {
    RoadRun run({.Road = Falling, .Speed = 18});
    // A short fill time lets a piece drop before the vehicle has left it, even at this speed.
    run.Get<RoadControllerSettings>().FillFallingRoadPartDuration = 0.05f;
    const FallingRoadPartView& piece = *FallingPieces(run).front();
    // Falling lowers y, so the sign is turned to make a deeper drop a larger number.
    const auto drop = [&] { return -piece.RoadCollider->Transform().Position().y; };
    ASSERT_TRUE(run.WaitUntil(20, [&] { return drop() > 1; }));
    // The fill has to run along the whole line by the time the piece has dropped.
    EXPECT_EQ(piece.FillRoadLineRenderer->PositionCount(), piece.RoadLineRenderer->PositionCount());

    // The road passes through AfterFalling first, as the pieces are laid out again only on
    // entering Falling. The same piece object is watched throughout, so it has to be restored and
    // not replaced.
    SwitchInto(run, AfterFalling);
    SwitchInto(run, Falling);
    run.Wait(0.1f);
    EXPECT_EQ(drop(), 0);
    EXPECT_EQ(piece.FillRoadLineRenderer->PositionCount(), 0);
}

TEST(RoadStates, TheVehicleCrossesEveryKindOfRoadByItself) {
    for (const RoadStateType road : {Gap, MiddleGap, Falling, FallingGap}) {
        for (const int width : {960, 1680}) {
            RoadRun run({.Road = road, .Speed = 10, .Roughness = 0.15f, .Size = {width, 720}});
            // Twice the end of the first road lies well past it, so the vehicle has to cross
            // halves that were made during the run.
            const float beyondTheRoad = run.Points().back().WorldPosition.x * 2;
            ASSERT_TRUE(run.DriveInto(road));
            EXPECT_TRUE(run.WaitUntil(30, [&] { return run.VehiclePosition().x > beyondTheRoad; }))
                << engine::EnumName(road) << " at " << width << " stopped at " << run.VehiclePosition().x;
            EXPECT_EQ(run.Engine().Log().ErrorCount(), 0);
        }
    }
}
