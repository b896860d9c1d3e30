/*
 * Turns signals from input, enemas and the run into movements of the shared control points.
 * Fingers, glides and enemas all pass through MovePointBy to ChangePointPosition, which applies
 * the current state's limits, lets the rules move the neighbours and then derives the world
 * position from the logical one. The glide calls back into the same path, so a flung point obeys
 * the same limits as a dragged one. A state change has to select the rules before a point can be
 * moved. Reset and level completion write positions directly, past those limits.
 */
#include "road/points/RoadPointsController.h"

#include "core/signals/ContactSignals.h"
#include "core/signals/InputSignals.h"
#include "core/signals/RoadSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/ClampMagnitude.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "entities/Contexts.h"
#include "level/camera/MainCameraView.h"
#include "road/RoadControllerSettings.h"
#include "road/input/RoadPointsFingersDictionaryData.h"
#include "road/points/RoadPointSearch.h"
#include "road/states/RoadBehaviourStateData.h"
#include "road/states/RoadStateData.h"
#include "road/states/RoadStateTraits.h"
#include "road/states/behaviours/RoadBehaviours.h"
#include "vehicle/status/PlayerStateData.h"
#include "vehicle/status/PlayerStatusesListData.h"

namespace game {

namespace {

using engine::Vec2;
using engine::Vec3;

/// How near neighbours may come to each other, as a share of their first spacing.
constexpr float PointsGapLimitRate = 0.68f;

/// The road gives way a little faster than the enema comes down, within these world units a step.
constexpr float EnemaPushRate = 1.05f;
// The lower bound keeps the road sinking a little even while the enema hardly moves.
constexpr float LeastEnemaPush = 0.0005f;
constexpr float GreatestEnemaPush = 0.5f;

constexpr float FlattenSeconds = 1.3f;
/// Where the road of a completed level ends, in screen widths from the camera.
constexpr float FinishLength = 2;

} // namespace

RoadPointsController::RoadPointsController(const RoadControllerSettings& settings,
                                           const PlayerStatusesListData& playerStatusesListData,
                                           RoadPointsListData& roadPointsListData, const RoadStateData& roadStateData,
                                           RoadBehaviourStateData& roadMoveBehaviourData,
                                           MainCameraView& mainCameraView, engine::SignalBus& signalBus,
                                           const CoreStateData& coreStateData,
                                           const RoadPointsFingersDictionaryData& roadPointsFingersDictionaryData,
                                           const PlayerStateData& playerStateData, Contexts& contexts,
                                           engine::Tweens& tweens, const engine::Clock& clock, engine::Log& log)
    : _settings(settings),
      _playerStatuses(playerStatusesListData),
      _points(roadPointsListData.RoadPointsDatasList),
      _stateData(roadStateData),
      _behaviourData(roadMoveBehaviourData),
      _mainCameraView(mainCameraView),
      _coreStateData(coreStateData),
      _fingersData(roadPointsFingersDictionaryData),
      _playerStateData(playerStateData),
      _tweens(tweens),
      _screenSize(contexts.Game().Size().Value),
      _initRoadPositionY(contexts.Game().InitRoadPosY().Value),
      _glide(settings.SmoothMoveSpeed * ROAD_SPEED_RATE, std::bind_front(&RoadPointsController::MovePointBy, this),
             tweens, clock) {
    log.Info("RoadPointsController->()");
    Subscribe(signalBus);
    CreateBehaviours(roadPointsListData);
    // Lays out the points at once, so the list has its full size before the first signal arrives.
    OnRoadReset({});
}

void RoadPointsController::Subscribe(engine::SignalBus& bus) {
    _subscriptions.Add<SignalGameInputMoveRoadPoint>(
        bus, [this](const auto& signal) { InputMovePoint(signal.RoadPointId, Steered(signal.MoveDelta)); });
    _subscriptions.Add<SignalGameRoadChangeState>(bus, [this](const auto& signal) { OnRoadChangeState(signal.State); });
    _subscriptions.Add<SignalCoreInputDrag>(bus, [this](const auto& signal) { OnDrag(signal); });
    _subscriptions.Add<SignalCoreInputLongPress>(bus, [this](const auto& signal) { OnLongPress(signal); });
    _subscriptions.Add<SignalGameRoadControllersReset>(bus, [this](const auto& signal) { OnRoadReset(signal); });
    _subscriptions.Add<SignalGameRoadSwitchForward>(bus, [this] { OnSwitchRoadForward(); });
    // An enema on the vehicle presses on the road only through it, so this contact counts only
    // while the vehicle touches the road.
    _subscriptions.Add<SignalGameEnemaStayCollideCar>(bus, [this](const auto& signal) {
        if (_playerStateData.IsAnyCollideRoad)
            EnemaMoveRoadPoint(signal.ContactPoint, signal.MoveDeltaY);
    });
    _subscriptions.Add<SignalGameEnemaStayCollideRoad>(
        bus, [this](const auto& signal) { EnemaMoveRoadPoint(signal.ContactPoint, signal.MoveDeltaY); });
    _subscriptions.Add<SignalCoreLevelComplete>(bus, [this] { OnLevelComplete(); });
    // Stops the flattening that a completed level may have started.
    _subscriptions.Add<SignalCoreGameOver>(bus, [this] { _roadPointsToInitYTween.Kill(); });
}

void RoadPointsController::CreateBehaviours(RoadPointsListData& points) {
    using enum RoadStateType;
    // Points start half a screen width apart, so a screen 10 units wide gives a spacing of 5 and a
    // limit of 3.4.
    const float gapLimit = _screenSize.x / 2 * PointsGapLimitRate;
    auto& rules = _roadBehavioursDictionary;
    rules[Normal] = std::make_unique<RMBNormal>(points, gapLimit);
    rules[Gap] = std::make_unique<RBSGap>(_settings.RoadGapRelativeSize, points, gapLimit);
    rules[MiddleGap] = std::make_unique<RBSMiddleGap>(_settings.RoadMiddleGapRelativeSize, points, gapLimit);
    rules[Falling] = std::make_unique<RBSFalling>(points, gapLimit);
    rules[AfterFalling] = std::make_unique<RBSAfterFalling>(points, gapLimit);
    rules[FallingGap] = std::make_unique<RBSFallingGap>(points, gapLimit);
    rules[AfterFallingGap] = std::make_unique<RBSAfterFallingGap>(points, gapLimit);
    rules[FallingGaps] = std::make_unique<RBSFallingGaps>(points, gapLimit);
    rules[AfterFallingGaps] = std::make_unique<RBSAfterFallingGaps>(points, gapLimit);
}

void RoadPointsController::OnRoadReset(const SignalGameRoadControllersReset& signal) {
    // A glide left running would go on moving its point after the new layout.
    _glide.Stop();
    _points.resize(RoadPointsListData::ROAD_POINTS_COUNT);
    for (int index = 0; RoadPointData & point : _points) {
        // With a width of 10 the points start at -10, -5, 0 and so on, which puts the third one at
        // x = 0.
        const float defaultX = _screenSize.x / 2 * static_cast<float>(index) - _screenSize.x;
        const Vec3 position(signal.IsSaveCurrentPointsPositionX ? point.LogicPosition.x : defaultX,
                            signal.IsSaveCurrentPointsPositionY ? point.LogicPosition.y : _initRoadPositionY, 0);
        // The old coordinates were read into `position` first, since this replaces the whole
        // point. World and logical positions start out equal, without any gap shift.
        point = {.PointId = index++, .LogicPosition = position, .WorldPosition = position};
    }
}

void RoadPointsController::OnRoadChangeState(RoadStateType state) {
    // The map keeps ownership and the shared data only borrows the pointer, so the entry must
    // outlive its use there. A state without an entry makes `at` throw.
    _behaviourData.RoadBehaviourState = _roadBehavioursDictionary.at(state).get();
}

void RoadPointsController::OnSwitchRoadForward() {
    // The glide is renumbered here, while the world positions are computed from each point's
    // PointId and the accumulated gap, which must therefore be up to date by now.
    _glide.OnSwitchRoadForward();
    for (RoadPointData& point : _points)
        UpdateWorldRoad(point);
}

void RoadPointsController::ChangePointPosition(RoadPointData& point, Vec3 position) {
    IRoadBehaviourState& rules = *_behaviourData.RoadBehaviourState;
    // The limits can cross, and then the lower one wins.
    position.x = std::max(rules.GetMinLimitX(point), std::min(rules.GetMaxLimitX(point), position.x));
    // std::clamp needs its lower bound, the lowest road height, to be no greater than half the
    // screen height.
    position.y = std::clamp(position.y, _settings.GetLowestRoadY(_screenSize.y), _screenSize.y / 2);
    // The rules run before the point is changed, so they can still read its old position beside
    // the new one. The world position comes last because it is derived from the stored logical
    // one.
    rules.MovePoint(point, position);
    point.LogicPosition = position;
    UpdateWorldRoad(point);
}

void RoadPointsController::MovePointBy(int pointIndex, Vec2 offset) {
    RoadPointData& point = _points[pointIndex];
    ChangePointPosition(point, point.LogicPosition + Vec3(offset, 0));
}

// The second half lies beyond every gap so far, the first half before the newest one, and the gap point in its middle.
void RoadPointsController::UpdateWorldRoad(RoadPointData& point) const {
    // Outside the gap states this plain copy is the whole result.
    point.WorldPosition = point.LogicPosition;
    if (!IsGapState(_stateData.RoadStateType))
        return;
    const float gapSize = _behaviourData.RoadBehaviourState->GetGapSize();
    // With an accumulated gap of 6 and a newest gap of 2, points after the gap point shift by 6,
    // the gap point by 5 and those before it by 4.
    point.WorldPosition.x += _stateData.AccumulativeGap;
    if (point.PointId <= RoadPointsListData::GAP_POINT_NUMBER)
        point.WorldPosition.x -= point.PointId == RoadPointsListData::GAP_POINT_NUMBER ? gapSize / 2 : gapSize;
}

Vec2 RoadPointsController::Steered(Vec2 moveDelta) const {
    return _playerStatuses.IsActiveStatus(PlayerStatusId::SyringeInverse) ? -moveDelta : moveDelta;
}

void RoadPointsController::InputMovePoint(int roadPointId, Vec2 moveDelta) {
    // The limit applies to the raw movement, before scaling, and caps its length while keeping its
    // direction. With a drag speed of 1, a step of 100 that is within the limit moves the point
    // 0.66 units.
    const Vec2 step = engine::ClampMagnitude(moveDelta, _settings.MoveDeltaLimit);
    // Point 0 does not follow fingers.
    if (roadPointId > 0)
        MovePointBy(roadPointId, step * ROAD_SPEED_RATE * _settings.DragMoveSpeed);
}

void RoadPointsController::OnDrag(const SignalCoreInputDrag& signal) {
    if (_coreStateData.StateType != CoreStateType::Play)
        return;
    // A lifted finger may start a glide, and a new touch may catch one. The phases in between are
    // ignored here, as dragging arrives through its own signal.
    if (signal.GesturePhase == engine::GestureState::Ended)
        Fling(signal);
    else if (signal.GesturePhase == engine::GestureState::Began)
        std::ranges::for_each(signal.FingerList, [this](const auto& finger) { CatchGlide(finger); });
}

void RoadPointsController::OnLongPress(const SignalCoreInputLongPress& signal) {
    if (_coreStateData.StateType != CoreStateType::Play || signal.Phase != engine::GestureState::Began)
        return;
    for (const engine::GestureTouch& finger : signal.FingerList) {
        const float x = _mainCameraView.Camera().ScreenToWorld(finger.Position).x;
        // Only the horizontal distance counts, so a press well above or below the road still stops
        // a glide. The reach is one screen height.
        if (const auto index = GetClosestRoadPointByX(_points, x, _screenSize.y))
            _glide.TryStopPointSmoothMove(*index);
    }
}

void RoadPointsController::Fling(const SignalCoreInputDrag& signal) {
    // The gesture can involve several fingers; the one that has just ended decides which point is
    // flung.
    const auto lifted = std::ranges::find(signal.FingerList, engine::TouchPhase::Ended, &engine::GestureTouch::Phase);
    if (lifted == signal.FingerList.end())
        return;
    const auto& fingers = _fingersData.CurrentFingersDictionary;
    // A finger that holds no point flings nothing. The movement is steered as in a drag, so that
    // under the inverse status the glide keeps the direction in which the point was moving.
    if (const auto held = fingers.find(lifted->Id); held != fingers.end())
        _glide.SmoothStopPoint(held->second, Steered(signal.DeltaMove));
}

void RoadPointsController::CatchGlide(const engine::GestureTouch& finger) {
    const Vec2 position = _mainCameraView.Camera().ScreenToWorld(finger.Position);
    // The nearest point is tried first and the second only if that one is not gliding, which
    // matters where points crowd together at the road's start. An answer of point 0 stops any
    // glide and ends the search.
    for (const auto index : GetClosestRoadPoints(_points, position, _screenSize.y)) {
        if (index && _glide.TryStopPointSmoothMove(*index))
            return;
    }
}

void RoadPointsController::EnemaMoveRoadPoint(Vec2 contactPoint, float moveDeltaY) {
    // Downward movement is negative, so -0.1 gives a push of 0.105 and -1 is capped at 0.5.
    // Standing still or moving up still gives 0.0005.
    const float push = std::clamp(-moveDeltaY * EnemaPushRate, LeastEnemaPush, GreatestEnemaPush);
    // Both points found are pushed, not just the nearest. Unlike a finger, an enema can also move
    // point 0.
    for (const auto index : GetClosestRoadPoints(_points, contactPoint, _screenSize.y)) {
        if (!index)
            continue;
        // Without this a glide could carry the point on against the push.
        _glide.TryStopPointSmoothMove(*index);
        MovePointBy(*index, {0, -push});
    }
}

void RoadPointsController::OnLevelComplete() {
    const auto flatten = [this](float lerpTime) { MovePointsToInitY(lerpTime); };
    _roadPointsToInitYTween.Replace(_tweens.FromTo(0.0f, 1, FlattenSeconds, flatten)).SetEase(engine::Ease::Linear);
    // Set directly, so the limits towards the neighbours do not hold the road's end back.
    _points.back().LogicPosition.x = _mainCameraView.Transform().Position().x + FinishLength * _screenSize.x;
}

void RoadPointsController::MovePointsToInitY(float lerpTime) {
    for (RoadPointData& point : _points)
        point.LogicPosition.y = engine::Lerp(point.LogicPosition.y, _initRoadPositionY, lerpTime);
}

} // namespace game
