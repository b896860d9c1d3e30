#include "core/installers/GameBindings.h"

#include "core/installers/FindInScene.h"
#include "core/installers/PoolBindings.h"
#include "engine/container/Container.h"
#include "level/stages/GameComplexityStateData.h"
#include "road/input/RoadPointsFingersDictionaryData.h"
#include "road/points/RoadPointsListData.h"
#include "road/states/RoadBehaviourStateData.h"
#include "road/states/RoadStateData.h"
#include "vehicle/flasher/PlayerFlasherStateData.h"
#include "vehicle/records/PlayerPositionData.h"
#include "vehicle/records/PlayerSizeData.h"
#include "vehicle/records/PlayerVelocityData.h"
#include "vehicle/records/PlayerViewData.h"
#include "vehicle/speed/PlayerSpeedData.h"
#include "vehicle/status/PlayerStateData.h"

// pending includes: run

// pending includes: stages and spawning

// pending includes: cameras

// pending includes: road

#include "vehicle/ImpactReporter.h"
#include "vehicle/PlayerController.h"
#include "vehicle/car/CarViewCorrectPhysicsController.h"
#include "vehicle/car/CarViewWheelsController.h"
#include "vehicle/rider/HumanViewPhysicsController.h"

#include "vehicle/flasher/PlayerFlasherController.h"
#include "vehicle/flasher/PlayerFlasherStateController.h"
#include "vehicle/speed/PlayerSpeedController.h"
#include "vehicle/status/PlayerStateController.h"

// pending includes: world

#include "services/achievements/AchievementDispatcherController.h"
#include "services/achievements/AchievementsController.h"

// pending includes: badges

namespace game {

namespace {

void BindRunServices(engine::Container& container) {
    BindPools(container);
    // pending: container.BindSingle<GameLevelController>();
    // pending: container.BindSingle<GameMissionController>();

    // pending: container.BindSingle<GameCountersController>();

    // pending: container.BindSingle<GameComplexityStateController>();

    // pending: container.BindSingle<GameStartController>();

    // pending: container.BindSingle<RoadController>();
    // pending: container.BindSingle<RoadPointsController>();
    // pending: container.BindSingle<RoadStateController>();
    // pending: container.BindSingle<RoadGapPointController>();
    // pending: container.BindSingle<RoadInputController>();

    // pending: container.BindSingle<PlayerController>();

    container.BindSingle<PlayerSpeedController>();
    container.BindSingle<PlayerStateController>();
    container.BindSingle<PlayerFlasherStateController>();
    container.BindSingle<PlayerFlasherController>();

    // pending: container.BindSingle<HospitaController>();

    // pending: container.BindSingle<CameraController>();

    // pending: container.BindSingle<RoadSwitchPartsController>();

    container.BindCached<HumanViewPhysicsController>();
    container.BindTransient<CarViewCorrectPhysicsController>();
    container.BindTransient<CarViewWheelsController>();
    container.BindCached<ImpactReporter>();

    // pending: container.BindSingle<GameController>();

    // pending: container.BindSingle<GameSpawnEntitiesController>();

    container.BindSingle<AchievementsController>();

    // pending: container.BindSingle<MainMenuNotificationsController>();

    container.BindSingle<AchievementDispatcherController>();
}

void BindWorldViews([[maybe_unused]] engine::Container& container) {
    // pending: container.BindInstance(FindInScene<GameView>(container));

    // pending: container.BindInstance(FindInScene<HospitaView>(container));

    // pending: container.BindInstance(FindInScene<RoadView>(container));
    // pending: container.BindInstance(FindInScene<FallingRoadView>(container));
    // pending: container.BindInstance(FindInScene<NormalRoadView>(container));
    // pending: container.BindInstance(FindInScene<PerfectRoadView>(container));

    // pending: container.BindInstance(FindInScene<SpeedBoostAreaView>(container));
}

void BindRunRecords(engine::Container& container) {
    container.BindSingle<RoadStateData>();
    container.BindSingle<RoadPointsListData>();
    container.BindSingle<GameComplexityStateData>();
    container.BindSingle<RoadBehaviourStateData>();
    container.BindSingle<PlayerPositionData>();
    container.BindSingle<PlayerSizeData>();
    container.BindSingle<PlayerSpeedData>();
    container.BindSingle<PlayerFlasherStateData>();
    container.BindSingle<PlayerStateData>();
    container.BindSingle<PlayerVelocityData>();
    container.BindSingle<RoadPointsFingersDictionaryData>();
    container.BindSingle<PlayerViewData>();
}

} // namespace

void BindGameClasses(engine::Container& container) {
    BindRunServices(container);
    BindWorldViews(container);
    BindRunRecords(container);
}

} // namespace game
