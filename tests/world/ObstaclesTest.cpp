#include "core/signals/ContactSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "level/GameControllerSettings.h"
#include "level/pools/PoolController.h"
#include "level/stages/GameComplexityStateData.h"
#include "progress/PlayerData.h"
#include "road/points/RoadPointsListData.h"
#include "support/TestRun.h"
#include "world/obstacles/lasers/ObstacleLaserScopeBaseView.h"

namespace game {
namespace {

using enum SpawnEntityType;
using engine::Vec3;

/// An endless run in which nothing comes but what the test spawns.
class ObstacleRun : public TestRun {
public:
    ObstacleRun() {
        Start(GameType::Endless);
        for (auto& stage : Get<GameControllerSettings>().EndlessComplexityDataList)
            (void)stage;
        Wait(1);
        auto& bus = Get<engine::SignalBus>();
        _subscriptions.Add<SignalGamePlayerImpactObstacle>(bus, [this](const auto& hit) {
            if (hit.PlayerPartType == PlayerPartType::Body)
                Hits.push_back(hit.ObstacleView->ObstacleType());
        });
        _subscriptions.Add<SignalGamePlayerImpactObstacleHammerButton>(bus, [this] { ++Disarmings; });
    }

    ObstacleView& Spawn(SpawnEntityType type, float ahead = 16, float y = 0) {
        return static_cast<ObstacleView&>(*Get<PoolController>().SpawnView(type, {VehiclePosition().x + ahead, y, 0}));
    }
    bool WaitForHit() {
        return WaitUntil(8, [this] { return !Hits.empty(); });
    }
    bool WaitUntilGone(ObstacleView& view) {
        return WaitUntil(14, [&] { return !view.IsActive(); });
    }
    float Hp() { return Get<PlayerData>().Hp(); }

    std::vector<ObstacleType> Hits;
    int Disarmings = 0;

private:
    engine::Subscriptions _subscriptions;
};

} // namespace
} // namespace game
