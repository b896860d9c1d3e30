/*
 * Registers what a run consists of: pools, level, road and vehicle services, the views found in
 * the scene and the records of the current state. BindGameClasses calls the groups in a fixed
 * order, and that order carries over to initialize steps and ticks, with disposal reversed. Views
 * are looked up in the scene right away, so the scene must be loaded and complete by then.
 */
#include "core/installers/GameBindings.h"

#include "core/installers/FindInScene.h"
#include "core/installers/PoolBindings.h"
#include "engine/container/Container.h"
#include "level/camera/CameraController.h"
#include "level/camera/CameraFraming.h"
#include "level/camera/GameView.h"
#include "level/progression/GameLevelController.h"
#include "level/progression/GameMissionController.h"
#include "level/run/GameController.h"
#include "level/run/GameCountersController.h"
#include "level/run/GameStartController.h"
#include "level/spawn/GameSpawnEntitiesController.h"
#include "level/stages/GameComplexityStateController.h"
#include "level/stages/GameComplexityStateData.h"
#include "road/RoadController.h"
#include "road/RoadView.h"
#include "road/falling/FallingRoadView.h"
#include "road/input/RoadGapPointController.h"
#include "road/input/RoadInputController.h"
#include "road/input/RoadPointsFingersDictionaryData.h"
#include "road/points/RoadPointsController.h"
#include "road/points/RoadPointsListData.h"
#include "road/points/RoadSwitchPartsController.h"
#include "road/solid/NormalRoadView.h"
#include "road/states/RoadBehaviourStateData.h"
#include "road/states/RoadStateController.h"
#include "road/states/RoadStateData.h"
#include "road/variants/PerfectRoadView.h"
#include "screens/badges/MainMenuNotificationsController.h"
#include "services/achievements/AchievementDispatcherController.h"
#include "services/achievements/AchievementsController.h"
#include "vehicle/ImpactReporter.h"
#include "vehicle/PlayerController.h"
#include "vehicle/VehicleBuilder.h"
#include "vehicle/car/CarViewCorrectPhysicsController.h"
#include "vehicle/car/CarViewWheelsController.h"
#include "vehicle/flasher/PlayerFlasherController.h"
#include "vehicle/flasher/PlayerFlasherStateController.h"
#include "vehicle/flasher/PlayerFlasherStateData.h"
#include "vehicle/records/PlayerPositionData.h"
#include "vehicle/records/PlayerSizeData.h"
#include "vehicle/records/PlayerVelocityData.h"
#include "vehicle/records/PlayerViewData.h"
#include "vehicle/rider/HumanViewPhysicsController.h"
#include "vehicle/speed/PlayerSpeedController.h"
#include "vehicle/speed/PlayerSpeedData.h"
#include "vehicle/status/PlayerStateController.h"
#include "vehicle/status/PlayerStateData.h"
#include "world/boosters/SpeedBoostAreaView.h"
#include "world/hospital/HospitaController.h"
#include "world/hospital/HospitaView.h"

namespace game {
namespace {

// These stand ahead of the road and vehicle services, so whatever lifecycle steps they have come
// first at the start and in a tick, and last at the end.
void BindLevelServices(engine::Container& container) {
    container.BindSingle<GameLevelController>();
    container.BindSingle<GameMissionController>();
    container.BindSingle<GameCountersController>();
    container.BindSingle<GameComplexityStateController>();
    container.BindSingle<GameStartController>();
}

// RoadInputController is last here, so a change it makes during its own tick would reach a tick of
// RoadController one frame later. InputController belongs to the core bindings and has already
// ticked by then, so its signals of this frame are out before the road's ticks begin.
void BindRoadServices(engine::Container& container) {
    container.BindSingle<RoadController>();
    container.BindSingle<RoadPointsController>();
    container.BindSingle<RoadStateController>();
    container.BindSingle<RoadGapPointController>();
    container.BindSingle<RoadInputController>();
}

// The order goes from the builder to the player and then to what depends on the player's state.
// PlayerSpeedController precedes PlayerStateController, and PlayerFlasherStateController precedes
// PlayerFlasherController, so in a tick the later one of each pair follows the earlier one in the
// same frame.
void BindVehicleServices(engine::Container& container) {
    container.BindSingle<VehicleBuilder>();
    container.BindSingle<PlayerController>();
    container.BindSingle<PlayerSpeedController>();
    container.BindSingle<PlayerStateController>();
    container.BindSingle<PlayerFlasherStateController>();
    container.BindSingle<PlayerFlasherController>();
}

// GameController comes after the level, road and vehicle services, so their initialize steps are
// done before its own. Spawning follows it, and the achievements and menu badges come after both,
// which lets them look at a frame that the run has already advanced.
void BindRunServices(engine::Container& container) {
    container.BindSingle<HospitaController>();
    container.BindSingle<CameraController>();
    container.BindCached<CameraFraming>();
    container.BindSingle<RoadSwitchPartsController>();
    container.BindCached<HumanViewPhysicsController>();
    container.BindCached<CarViewCorrectPhysicsController>();
    container.BindCached<CarViewWheelsController>();
    container.BindCached<ImpactReporter>();
    container.BindSingle<GameController>();
    container.BindSingle<GameSpawnEntitiesController>();
    container.BindSingle<AchievementsController>();
    container.BindSingle<MainMenuNotificationsController>();
    // Last of the services in this file, so it is initialized after AchievementsController and
    // disposed before it.
    container.BindSingle<AchievementDispatcherController>();
}

// The views exist in the scene already, so the container gets references to them instead of making
// them. The lookups happen during this call and in this order: a scene without a GameView throws
// at the first line, and the views after it are not even searched for. Adding a view here
// therefore means adding its object to the scene as well.
void BindWorldViews(engine::Container& container) {
    container.BindInstance(FindInScene<GameView>(container));
    container.BindInstance(FindInScene<HospitaView>(container));
    container.BindInstance(FindInScene<RoadView>(container));
    container.BindInstance(FindInScene<FallingRoadView>(container));
    container.BindInstance(FindInScene<NormalRoadView>(container));
    container.BindInstance(FindInScene<PerfectRoadView>(container));
    container.BindInstance(FindInScene<SpeedBoostAreaView>(container));
}

// The records come after the services and views. Should a record gain a dispose step, it would run
// before those of the services, which must then no longer count on its contents while they are
// being disposed.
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

// Expects the settings and the core classes in the container already. Pools come first, so their
// lifecycle steps at the start precede those of the services below, and at the end the pools
// outlast them. Of these groups, the views are the one that needs matching objects in the scene,
// so an incomplete scene stops the start after the services have been bound but before the records
// are.
void BindGameClasses(engine::Container& container) {
    BindPools(container);
    BindLevelServices(container);
    BindRoadServices(container);
    BindVehicleServices(container);
    BindRunServices(container);
    BindWorldViews(container);
    BindRunRecords(container);
}

} // namespace game
