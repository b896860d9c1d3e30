#include "core/signals/ContactSignals.h"
#include "engine/base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/signals/Subscriptions.h"
#include "entities/Contexts.h"
#include "level/pools/PoolController.h"
#include "road/RoadControllerSettings.h"
#include "road/RoadRun.h"
#include "world/items/ItemTabletView.h"
#include "world/items/ItemTabletsTemplateView.h"
#include "world/obstacles/ObstacleView.h"

namespace game {
namespace {

using Kind = SpawnEntityType;
using engine::Vec2;

/// How far ahead of the vehicle things are placed: about where the spawner puts them.
constexpr float Lead = 27;

/// Drags the foremost road point on the screen to that height, unless it is there. Takes at least a frame.
void DragRoadTo(RoadRun& run, float height) {
    run.RunFrame();
    const auto ahead = std::ranges::find_if(run.Points(), [&](const RoadPointData& point) {
        const float place = run.PlaceOf(point.WorldPosition).x;
        return place > 0.5f && place < 0.98f && std::abs(point.WorldPosition.y - height) > 0.3f;
    });
    if (ahead == run.Points().end())
        return;
    const Vec2 from = run.PlaceOf(ahead->WorldPosition);
    const Vec2 to = run.PlaceOf({ahead->WorldPosition.x, height});
    constexpr int Frames = 15;
    run.Down(0, from);
    // The finger rests before it is lifted, so that the point does not glide on.
    for (int frame = 1; frame <= Frames + 3; ++frame)
        run.Move(0, engine::Lerp(from, to, static_cast<float>(frame) / Frames));
    run.Up(0);
}

/// Whether the vehicle touches an upright laser as it drives by, hands off or with the road dragged to a height.
bool Touches(Kind kind, float obstacleHeight, std::optional<float> roadHeight) {
    RoadRun run;
    run.Wait(3);
    bool isTouched = false;
    engine::Subscriptions subscriptions;
    subscriptions.Add<SignalGamePlayerImpactObstacle>(run.Get<engine::SignalBus>(), [&] { isTouched = true; });
    const float x = run.VehiclePosition().x + Lead;
    View& view = *run.Get<PoolController>().SpawnView(kind, {x, obstacleHeight, 0});
    view.Transform().SetLocalAngle(90);
    const float deadline = run.Get<engine::Clock>().Time() + 10;
    while (!isTouched && run.VehiclePosition().x < x + 4 && run.Get<engine::Clock>().Time() < deadline) {
        if (roadHeight)
            DragRoadTo(run, *roadHeight);
        else
            run.RunFrame();
    }
    EXPECT_TRUE(isTouched || run.VehiclePosition().x >= x + 4) << "The vehicle is stuck.";
    return isTouched;
}

TEST(ReachByTouchTest, AFingerTakesTheVehicleUnderOrOverALaser) {
    for (const Kind kind : {Kind::ObstacleLaserScopes, Kind::ObstacleSpinLaserScopes}) {
        SCOPED_TRACE(engine::EnumName(kind));
        EXPECT_TRUE(Touches(kind, 0, {}));
        EXPECT_FALSE(Touches(kind, 1, -4.5f));
        EXPECT_TRUE(Touches(kind, -2, {}));
        EXPECT_FALSE(Touches(kind, -2, 2.0f));
    }
}

TEST(ReachByTouchTest, EveryTabletOfEveryFormationLiesAtAHeightThatTheRoadCanTake) {
    RoadRun run;
    const float screenHeight = run.Get<Contexts>().Game().Size().Value.y;
    const float lowestRoad = run.Get<RoadControllerSettings>().GetLowestRoadY(screenHeight);
    const auto formations = run.Get<engine::Scene>().Root().GetComponentsInChildren<ItemTabletsTemplateView>();
    ASSERT_FALSE(formations.empty());
    for (ItemTabletsTemplateView* formation : formations) {
        SCOPED_TRACE(formation->Object().Name());
        formation->ResetTablets();
        for (ItemTabletView* tablet : formation->Object().GetComponentsInChildren<ItemTabletView>()) {
            const Vec2 place = tablet->Transform().LocalPosition();
            EXPECT_GT(formation->MinY + place.y, lowestRoad + 1);
            EXPECT_LT(formation->MaxY + place.y, screenHeight / 2 - 1);
            EXPECT_LE(place.x, formation->Size);
        }
    }
}

} // namespace
} // namespace game
