/*
 * Takes the vehicle through a run. On the pre-start signal it has the chosen vehicle built, writes
 * its size, position and view into the player entity and the shared records, and activates it
 * beyond the left edge. During `Play` each tick compares the recorded position with the camera's
 * corner and keeps one delayed call going while the vehicle is out of sight; when that runs out,
 * the loss is published. Reanimation activates the same vehicle again near the first road point,
 * using the size recorded at the start.
 */
#include "vehicle/PlayerController.h"

#include "core/signals/ContactSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/Utils.h"
#include "engine/render/particles/ParticleCollision.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "entities/Contexts.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "level/camera/MainCameraView.h"
#include "progress/PlayerData.h"
#include "road/points/RoadPointsListData.h"
#include "vehicle/VehicleBuilder.h"
#include "vehicle/VehicleView.h"
#include "vehicle/records/PlayerPositionData.h"
#include "vehicle/records/PlayerSizeData.h"
#include "vehicle/records/PlayerViewData.h"

namespace game {
namespace {

/// In vehicle heights above the road.
constexpr float StartHeightFactor = 0.55f;
/// In half vehicle sizes beyond the screen's edge.
constexpr float LeftScreenMarginFactor = 1.1f;
/// A run starts off the screen, so up to this score the vehicle gets that many times the delay to drive in.
constexpr int StartingScore = 5;
constexpr float StartingDelayFactor = 5;

} // namespace

// The screen size and the road height are copied out of the contexts, so both must be set before
// this object is made, and a later change to them is not seen here.
PlayerController::PlayerController(engine::SignalBus& signalBus, engine::Log& log, engine::Tweens& tweens,
                                   VehicleBuilder& vehicles, MainCameraView& mainCameraView, Contexts& contexts,
                                   CoreStateData& coreStateData, PlayerPositionData& positionData,
                                   PlayerSizeData& sizeData, PlayerViewData& viewData, PlayerData& playerData,
                                   GameControllerSettings& gameSettings, GameCountersData& countersData,
                                   RoadPointsListData& roadPoints, PlayerEntity& playerEntity,
                                   AsyncProcessor& asyncProcessor)
    : _signalBus(signalBus),
      _log(log),
      _tweens(tweens),
      _mainCameraView(mainCameraView),
      _coreStateData(coreStateData),
      _positionData(positionData),
      _sizeData(sizeData),
      _viewData(viewData),
      _playerData(playerData),
      _gameSettings(gameSettings),
      _countersData(countersData),
      _roadPoints(roadPoints),
      _playerEntity(playerEntity),
      _asyncProcessor(asyncProcessor),
      _vehicles(vehicles),
      _screenSize(contexts.Game().Size().Value),
      _initRoadPositionY(contexts.Game().InitRoadPosY().Value) {
    Subscribe();
}

void PlayerController::Subscribe() {
    _subscriptions.Add<SignalCoreGameOver>(_signalBus, [this] { OnGameOver(); });
    _subscriptions.Add<SignalCorePreGameStart>(_signalBus, [this] { OnPreGameStart(); });
    _subscriptions.Add<SignalGamePlayerImpactSyringeBlood>(
        _signalBus, [this](const SignalGamePlayerImpactSyringeBlood& signal) { OnSyringeBlood(signal); });
    // `Tick` returns early outside `Play` and so cannot stop a running delay; the signals that
    // interrupt play kill it themselves.
    _subscriptions.Add<SignalCoreGameOverPrepare>(_signalBus, [this] { _leftScreenDelay.Kill(); });
    _subscriptions.Add<SignalMenuStateChange>(_signalBus, [this](const SignalMenuStateChange& signal) {
        if (signal.CurrentContextType == BaseUIContextType::PatientTablet)
            _leftScreenDelay.Kill();
    });
    // Put off to the end of the frame, so that the road points are read as they stand by then and
    // not in the middle of the signal's delivery.
    _subscriptions.Add<SignalCoreReanimate>(
        _signalBus, [this] { _asyncProcessor.StartRoutine(Utils::WaitForFrameEnd([this] { Reanimate(); })); });
}

void PlayerController::Tick() {
    if (_coreStateData.StateType != CoreStateType::Play)
        return;
    // The flag is stored before the delay is touched, since the delayed call reads it again and
    // the vehicle's flight tracking depends on it. A delay that is already running is left alone;
    // restarting it on each tick would keep it from ever running out.
    _coreStateData.IsCarLeftScreen = IsCarLeftScreen();
    if (!_coreStateData.IsCarLeftScreen)
        _leftScreenDelay.Kill();
    else if (!_leftScreenDelay)
        StartLeftScreenDelay();
}

void PlayerController::OnPreGameStart() {
    VehicleView& vehicle = ShowCurrentVehicle();
    const engine::Vec2 size = vehicle.Size();
    _playerEntity.ReplaceSize(size);
    // Has to precede `StartHeight`, which reads the height from this record.
    _sizeData = {.Size = size, .HalfSize = size / 2.0f};

    // With a screen 20 wide and a vehicle 3 long, x is -10 - 3 = -13: in a view centred on 0, the
    // nose is still half a length short of the edge.
    const engine::Vec3 start(-_screenSize.x / 2 - size.x, StartHeight(), 0);
    _playerEntity.ReplacePosition(start);
    // The vehicle's physics steps overwrite this later. It is set now so that the first check of
    // the screen does not judge the new run by the last one's position.
    _positionData.Position = start;
    _playerEntity.ReplaceVehicleView(vehicle);
    _viewData.Vehicle = &vehicle;
    vehicle.Activate(start);
}

void PlayerController::OnGameOver() {
    _coreStateData.IsCarLeftScreen = false;
    _leftScreenDelay.Kill();
    // With the view gone from the entity, a late `Reanimate` places nothing.
    if (_playerEntity.HasVehicleView())
        _playerEntity.RemoveVehicleView();
}

void PlayerController::OnSyringeBlood(const SignalGamePlayerImpactSyringeBlood& signal) {
    // The record is empty before the first run and still names the hidden vehicle after one, hence
    // both checks.
    if (!_viewData.Vehicle || !_viewData.Vehicle->IsActive())
        return;
    std::vector<engine::Vec3> points;
    // The zero depth does not matter, because `SpawnBlood` gives the splashes the depth of the
    // vehicle's body.
    for (const engine::ParticleCollision& collision : *signal.CollisionEvents)
        points.emplace_back(collision.Intersection, 0);
    _viewData.Vehicle->SpawnBlood(points);
}

void PlayerController::Reanimate() {
    // Needs at least one road point. With the road starting at 100, a screen 20 wide, a factor of
    // 0.5 and a vehicle 3 long, x becomes 100 + 10 + 3 = 113.
    const float roadStart = _roadPoints.RoadPointsDatasList.front().WorldPosition.x;
    const float offset = _screenSize.x * _gameSettings.FirstWorldPointLimitViewOffsetScreenFactor;
    if (_playerEntity.HasVehicleView())
        _viewData.Vehicle->Activate({roadStart + offset + _sizeData.Size.x, StartHeight(), 0});
}

VehicleView& PlayerController::ShowCurrentVehicle() {
    VehicleView& vehicle = _vehicles.Build(_playerData.CurrentVehicleType());
    vehicle.Object().SetActive(true);
    return vehicle;
}

float PlayerController::StartHeight() const {
    return _initRoadPositionY + _sizeData.Size.y * StartHeightFactor;
}

bool PlayerController::IsCarLeftScreen() const {
    // The corner is the lower left one of the view. With its x at 40 and half sizes of 2 and 1,
    // the margin is 2.2 and the vehicle is out once its x is 37.8 or less. The larger half size is
    // taken because the vehicle may be turned any way.
    const engine::Vec2 corner = engine::Vec2(_mainCameraView.Transform().Position()) - _screenSize / 2.0f;
    const float margin = LeftScreenMarginFactor * std::max(_sizeData.HalfSize.x, _sizeData.HalfSize.y);
    return corner.x >= margin + _positionData.Position.x || corner.y >= margin + _positionData.Position.y;
}

void PlayerController::StartLeftScreenDelay() {
    // Chosen once, when the delay starts: a setting of 2 gives 10 seconds at a score of 5 and 2
    // seconds at 6, and scoring meanwhile does not shorten it.
    const float factor = _countersData.CurrentScore <= StartingScore ? StartingDelayFactor : 1;
    _leftScreenDelay = _tweens.DelayedCall(_gameSettings.CarLeftScreenDelay * factor, [this] {
        if (!_coreStateData.IsCarLeftScreen)
            return;
        _log.Info("PlayerController->Tick. CarLeftScreen");
        _signalBus.Publish(SignalGamePlayerLeftScreen{});
    });
}

} // namespace game
