/*
 * Checks how obstacles chase, hit or miss the vehicle, how they are disarmed, and that they vanish
 * without leaving tweens running. ObstacleRun drives along a road whose height the test dictates,
 * and records hits on the vehicle's body as well as presses of the hammer's button. A test spawns
 * obstacles relative to the vehicle, drives for a set time or until something happens, and then
 * looks at those records, the player's health and which parts of the obstacle are shown.
 */
#include "core/signals/ContactSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tweens.h"
#include "level/GameControllerSettings.h"
#include "level/pools/PoolController.h"
#include "progress/PlayerData.h"
#include "road/RoadRun.h"
#include "world/obstacles/lasers/ObstacleLaserScopeBaseView.h"

namespace game {
namespace {

using Kind = SpawnEntityType;
using engine::Vec2;

constexpr Kind FlyingKinds[] = {Kind::ObstacleSyringe, Kind::ObstacleSingleScalpel, Kind::ObstacleScalpels,
                                Kind::ObstacleHammer};

/// A run on a level road, on which nothing comes but what the test spawns.
class ObstacleRun : public RoadRun {
public:
    ObstacleRun() {
        // The wait comes before the subscriptions, so nothing that happens in these 3 seconds is
        // recorded.
        Wait(3);
        auto& bus = Get<engine::SignalBus>();
        _subscriptions.Add<SignalGamePlayerImpactObstacle>(bus, [this](const auto& hit) {
            // Contacts with other parts of the vehicle are left out, so Hits speaks of the body
            // alone.
            if (hit.PlayerPartType == PlayerPartType::Body)
                Hits.push_back(hit.ObstacleView->ObstacleType());
        });
        _subscriptions.Add<SignalGamePlayerImpactObstacleHammerButton>(bus, [this] { ++Disarmings; });
    }

    ObstacleView& Spawn(Kind kind, Vec2 fromVehicle = {16, 0}) {
        // The cast is unchecked: the kind must be one that the pool serves with an ObstacleView.
        return static_cast<ObstacleView&>(*Get<PoolController>().SpawnView(kind, {VehiclePosition() + fromVehicle, 0}));
    }
    /// Runs on, keeping the road level.
    bool DriveUntil(float seconds, const std::function<bool()>& condition) {
        // The points are levelled each time before the condition is tested, so the condition sees
        // a flat road at _roadHeight.
        return WaitUntil(seconds, [&] {
            for (RoadPointData& point : Points())
                point.LogicPosition.y = point.WorldPosition.y = _roadHeight;
            return condition();
        });
    }
    void Drive(float seconds) {
        DriveUntil(seconds, [] { return false; });
    }
    bool DriveUntilHit() {
        return DriveUntil(8, [this] { return !Hits.empty(); });
    }
    bool DriveUntilGone(ObstacleView& view) {
        return DriveUntil(14, [&] { return !view.IsActive(); });
    }
    // Only stores the new height; the points take it on during the next DriveUntil. A negative
    // depth raises the road.
    void LowerRoad(float depth) { _roadHeight -= depth; }
    float RoadHeight() const { return _roadHeight; }

    std::vector<ObstacleType> Hits;
    int Disarmings = 0;

private:
    // Initialized before the constructor's body runs, so it is the height of the first road point
    // before the 3 seconds of waiting.
    float _roadHeight = Points().front().WorldPosition.y;
    // The callbacks write to Hits and Disarmings through this. Being declared last, it is
    // destroyed before them.
    engine::Subscriptions _subscriptions;
};

bool Shows(ObstacleView& view, std::string_view path) {
    // The result of Find is used unchecked, so the path must exist. The part counts as shown only
    // if its parents are active too.
    return view.Object().Find(path)->IsActiveInHierarchy();
}

TEST(ObstaclesTest, AFlyingOneHitsAVehicleThatStaysAndMissesOneThatMovesAfterTheChase) {
    for (const Kind kind : FlyingKinds) {
        SCOPED_TRACE(engine::EnumName(kind));
        ObstacleRun run;
        ObstacleView& dodged = run.Spawn(kind);
        run.Drive(3.2f);
        // The vehicle drops by 2 after 3.2 seconds, when the obstacle no longer follows it and has
        // to miss.
        run.LowerRoad(2);
        EXPECT_TRUE(run.DriveUntilGone(dodged));
        EXPECT_TRUE(run.Hits.empty());

        // Raises the road back to where it was, so that the second obstacle meets a vehicle that
        // stays at its height.
        run.LowerRoad(-2);
        run.Drive(2);
        ObstacleView& view = run.Spawn(kind);
        run.Drive(4.8f);
        EXPECT_TRUE(run.Hits.empty());
        const float hp = run.Get<PlayerData>().Hp();
        run.Get<GameControllerSettings>().PlayerDamageRate = 1;
        ASSERT_TRUE(run.DriveUntilHit());
        EXPECT_EQ(run.Hits.front(), view.ObstacleType());
        run.Drive(1.5f);
        EXPECT_LT(run.Get<PlayerData>().Hp(), hp - 0.2f);
        EXPECT_TRUE(run.DriveUntilGone(view));
    }
}

TEST(ObstaclesTest, AFlyingOneFindsAVehicleSoHighThatTheCameraHasZoomedOut) {
    ObstacleRun run;
    constexpr float Height = 2.5f;
    // Lifts the road in steps of 0.04 every 0.02 seconds, about 2 units a second, so the vehicle
    // can follow. The limit on the road's height ends the loop even if the vehicle never gets to
    // 2.5.
    while (run.VehiclePosition().y < Height && run.RoadHeight() < Height) {
        run.LowerRoad(-0.04f);
        run.Drive(0.02f);
    }
    run.Spawn(Kind::ObstacleSingleScalpel);
    EXPECT_TRUE(run.DriveUntilHit());
}

TEST(ObstaclesTest, ACompletedLevelDisarmsThemAtOnceAndTakesThemAway) {
    ObstacleRun run;
    ObstacleView& hammer = run.Spawn(Kind::ObstacleHammer);
    run.Drive(5.3f);
    // The hammer has been under way for 5.3 seconds while the other two have just appeared, so the
    // signal meets obstacles at different stages.
    const auto views = {&hammer, &run.Spawn(Kind::ObstacleEnema), &run.Spawn(Kind::ObstacleLaserScopes)};
    run.Publish<SignalCoreLevelComplete>();
    // No frame runs between the signal and this check: the obstacles must be disarmed by the time
    // Publish returns.
    EXPECT_TRUE(std::ranges::all_of(views, &ObstacleView::IsImpactDoneFlag));
    run.Wait(0.6f);
    EXPECT_TRUE(std::ranges::none_of(views, &ObstacleView::IsActive));
}

TEST(ObstaclesTest, ABeamKills) {
    ObstacleRun run;
    run.Spawn(Kind::ObstacleLaserScopes).Transform().SetLocalAngle(90);
    run.Get<GameControllerSettings>().PlayerDamageRate = 1;
    EXPECT_TRUE(run.DriveUntil(6, [&] { return run.Get<PlayerData>().Hp() <= 0; }));
}

TEST(ObstaclesTest, AHammerThatMeetsTheVehicleWithItsButtonIsHarmlessUntilItsNextLife) {
    ObstacleRun run;
    ObstacleView& hammer = run.Spawn(Kind::ObstacleHammer);
    run.Drive(5.5f);
    auto& body = hammer.Renderer().Object().RequireComponent<engine::RigidBody>();
    // The spin is stopped first, or the body would turn on from the angle set next.
    body.SetAngularVelocity(0);
    body.SetRotation(-90);
    EXPECT_TRUE(run.DriveUntilGone(hammer));
    EXPECT_EQ(run.Disarmings, 1);
    EXPECT_TRUE(run.Hits.empty());

    hammer.Object().SetActive(true);
    EXPECT_FALSE(hammer.IsImpactDoneFlag());
    EXPECT_TRUE(Shows(hammer, "Body/Head/Armed"));
}

TEST(ObstaclesTest, ABeamBlowsUpBothEndsAndAnEndOnlyItself) {
    for (const bool isUpright : {true, false}) {
        ObstacleRun run;
        ObstacleView& laser = run.Spawn(Kind::ObstacleLaserScopes);
        laser.Transform().SetLocalAngle(isUpright ? 90 : 0);
        // A touch by the flasher must not set the laser off or disarm it: the body still has to
        // score its hit afterwards.
        laser.Impact(PlayerPartType::Flasher);
        ASSERT_TRUE(run.DriveUntilHit());
        run.Drive(0.5f);
        // Comparing whole vectors demands exactly one hit. An upright laser is met at its beam and
        // both ends explode; a lying one is met at its first end, and the second is merely
        // deactivated.
        EXPECT_EQ(run.Hits, std::vector{isUpright ? ObstacleType::LaserScopes : ObstacleType::LaserScopeBase});
        EXPECT_TRUE(Shows(laser, "First/Exploded"));
        EXPECT_TRUE(Shows(laser, isUpright ? "Second/Exploded" : "Second/Deactivated"));
        EXPECT_TRUE(run.DriveUntilGone(laser));

        laser.Object().SetActive(true);
        EXPECT_TRUE(Shows(laser, "First/Armed") && Shows(laser, "Second/Armed"));
    }
}

TEST(ObstaclesTest, AnEnemaPressesTheRoadDown) {
    ObstacleRun run;
    // Spawn adds the vehicle's position, so its height is subtracted here to end up at 5: for a
    // vehicle at -1 the offset is 6.
    ObstacleView& enema = run.Spawn(Kind::ObstacleEnema, {0, 5 - run.VehiclePosition().y});
    // It is held ahead of the vehicle for one stroke.
    const float lead = 8;
    // WaitUntil is used instead of DriveUntil, which would level the points before each check and
    // so wipe out the dent being looked for.
    EXPECT_TRUE(run.WaitUntil(3.2f, [&] {
        enema.Transform().SetPosition(Vec2(run.VehiclePosition().x + lead, 5));
        return std::ranges::any_of(run.Points(),
                                   [&](auto& point) { return point.WorldPosition.y < run.RoadHeight() - 0.4f; });
    }));
    EXPECT_EQ(run.Engine().Log().ErrorCount(), 0);
}

TEST(ObstaclesTest, OneThatIsTakenAwayAtAnyMomentLeavesNoTween) {
    for (const float moment : {1.0f, 5.3f, 6.0f}) {
        ObstacleRun run;
        std::vector<ObstacleView*> views;
        for (const Kind kind : FlyingKinds)
            views.push_back(&run.Spawn(kind));
        run.Drive(moment);
        views.push_back(&run.Spawn(Kind::ObstacleEnema));
        ObstacleView& laser = run.Spawn(Kind::ObstacleSpinLaserScopes);
        // One end is hit by hand, so that the laser is taken away just after an impact.
        laser.Object().GetComponentInChildren<ObstacleLaserScopeBaseView>()->Impact(PlayerPartType::Body);
        views.push_back(&laser);
        run.Publish<SignalCoreReanimate>();
        for (ObstacleView* view : views)
            EXPECT_FALSE(view->IsActive());

        // A run without obstacles, driven just as long, tells how many tweens are normal at this
        // point. The other run may have at most as many.
        ObstacleRun plain;
        plain.Drive(moment);
        plain.Publish<SignalCoreReanimate>();
        // Long enough for what a hit has started elsewhere to end.
        run.Drive(6);
        plain.Drive(6);
        EXPECT_LE(run.Get<engine::Tweens>().Count(), plain.Get<engine::Tweens>().Count()) << moment;
    }
}

} // namespace
} // namespace game
