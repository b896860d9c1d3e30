#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "road/points/RoadPointData.h"
#include "road/points/RoadPointGlide.h"
#include "road/states/RoadStateType.h"
#include "road/states/behaviours/IRoadBehaviourState.h"

namespace engine {
class Log;
struct GestureTouch;
} // namespace engine

namespace game {

class Contexts;
class MainCameraView;
struct CoreStateData;
struct PlayerStateData;
struct PlayerStatusesListData;
struct RoadBehaviourStateData;
struct RoadControllerSettings;
struct RoadPointsFingersDictionaryData;
struct RoadPointsListData;
struct RoadStateData;
struct SignalCoreInputDrag;
struct SignalCoreInputLongPress;
struct SignalGameRoadControllersReset;

/// Lays the control points out and moves them, within the rules of the road's state, for a finger, a fling or an
/// enema. When a level is completed it flattens the road.
class RoadPointsController final : public engine::Disposable {
public:
    /// With the settings' rates, turns screen units of a finger's movement into world units.
    static constexpr float ROAD_SPEED_RATE = 0.0066f;

    RoadPointsController(const RoadControllerSettings& settings, const PlayerStatusesListData& playerStatusesListData,
                         RoadPointsListData& roadPointsListData, const RoadStateData& roadStateData,
                         RoadBehaviourStateData& roadMoveBehaviourData, MainCameraView& mainCameraView,
                         engine::SignalBus& signalBus, const CoreStateData& coreStateData,
                         const RoadPointsFingersDictionaryData& roadPointsFingersDictionaryData,
                         const PlayerStateData& playerStateData, Contexts& contexts, engine::Tweens& tweens,
                         const engine::Clock& clock, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

    /// Puts the point as near to the logical `position` as the rules allow, and pushes its neighbours aside.
    void ChangePointPosition(RoadPointData& point, engine::Vec3 position);

private:
    void Subscribe(engine::SignalBus& signalBus);
    void CreateBehaviours(RoadPointsListData& pointsListData);
    void OnRoadReset(const SignalGameRoadControllersReset& signal);
    void OnRoadChangeState(RoadStateType state);
    void OnSwitchRoadForward();

    void MovePointBy(int pointIndex, engine::Vec2 offset);
    void UpdateWorldRoad(RoadPointData& point) const;

    /// A finger's movement as the road takes it: a syringe turns it round.
    engine::Vec2 Steered(engine::Vec2 moveDelta) const;
    void InputMovePoint(int roadPointId, engine::Vec2 moveDelta);
    void OnDrag(const SignalCoreInputDrag& signal);
    void OnLongPress(const SignalCoreInputLongPress& signal);
    void Fling(const SignalCoreInputDrag& signal);
    void CatchGlide(const engine::GestureTouch& finger);
    void EnemaMoveRoadPoint(engine::Vec2 contactPoint, float moveDeltaY);

    void OnLevelComplete();
    void MovePointsToInitY(float lerpTime);

    const RoadControllerSettings& _settings;
    const PlayerStatusesListData& _playerStatuses;
    std::vector<RoadPointData>& _points;
    const RoadStateData& _stateData;
    RoadBehaviourStateData& _behaviourData;
    MainCameraView& _mainCameraView;
    const CoreStateData& _coreStateData;
    const RoadPointsFingersDictionaryData& _fingersData;
    const PlayerStateData& _playerStateData;
    engine::Tweens& _tweens;

    engine::Vec2 _screenSize;
    float _initRoadPositionY;
    std::map<RoadStateType, std::unique_ptr<IRoadBehaviourState>> _roadBehavioursDictionary;
    RoadPointGlide _glide;
    engine::Tween _roadPointsToInitYTween;
    engine::Subscriptions _subscriptions;
};

} // namespace game
