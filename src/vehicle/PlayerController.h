/*
 * Ties the run's signals to the vehicle, the player entity and the records that other vehicle code
 * reads. The constructor subscribes the handlers, which place and remove the vehicle, while `Tick`
 * watches the screen's edge. `OnPreGameStart` has to come before the height and edge checks mean
 * anything, as they read the size that it records. What is held by reference must outlive this
 * object.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"

namespace engine {
class Log;
class Tweens;
} // namespace engine

namespace game {

class AsyncProcessor;
class Contexts;
class GameCountersData;
class MainCameraView;
class PlayerData;
class PlayerEntity;
class VehicleBuilder;
class VehicleView;
struct CoreStateData;
struct GameControllerSettings;
struct PlayerControllerSettings;
struct PlayerPositionData;
struct PlayerSizeData;
struct PlayerViewData;
struct RoadPointsListData;
struct SignalGamePlayerImpactSyringeBlood;

/// Chooses and places the vehicle of a run, and reports when it has been off the screen for too long.
class PlayerController final : public engine::Tickable, public engine::Disposable {
public:
    using Settings = PlayerControllerSettings;

    PlayerController(engine::SignalBus& signalBus, engine::Log& log, engine::Tweens& tweens, VehicleBuilder& vehicles,
                     MainCameraView& mainCameraView, Contexts& contexts, CoreStateData& coreStateData,
                     PlayerPositionData& positionData, PlayerSizeData& sizeData, PlayerViewData& viewData,
                     PlayerData& playerData, GameControllerSettings& gameSettings, GameCountersData& countersData,
                     RoadPointsListData& roadPoints, PlayerEntity& playerEntity, AsyncProcessor& asyncProcessor);

    void Tick() override;
    // The handlers capture `this`, so they have to be gone before the object is.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void Subscribe();
    void OnPreGameStart();
    void OnGameOver();
    void OnSyringeBlood(const SignalGamePlayerImpactSyringeBlood& signal);
    // Does nothing to the vehicle once `OnGameOver` has taken its view from the entity.
    void Reanimate();
    VehicleView& ShowCurrentVehicle();
    float StartHeight() const;
    /// Behind the left edge or below the bottom one; the other two do not count.
    bool IsCarLeftScreen() const;
    // Called only while no delay is held, so two never run side by side.
    void StartLeftScreenDelay();

    engine::SignalBus& _signalBus;
    engine::Log& _log;
    engine::Tweens& _tweens;
    MainCameraView& _mainCameraView;
    CoreStateData& _coreStateData;
    PlayerPositionData& _positionData;
    PlayerSizeData& _sizeData;
    PlayerViewData& _viewData;
    PlayerData& _playerData;
    GameControllerSettings& _gameSettings;
    GameCountersData& _countersData;
    RoadPointsListData& _roadPoints;
    PlayerEntity& _playerEntity;
    AsyncProcessor& _asyncProcessor;

    VehicleBuilder& _vehicles;
    // A copy made at construction, in world units like the positions that it is compared with.
    engine::Vec2 _screenSize;
    float _initRoadPositionY;
    // Held while the vehicle is out of sight during play; being set is what stops `Tick` from
    // starting another.
    engine::Tween _leftScreenDelay;
    engine::Subscriptions _subscriptions;
};

} // namespace game
