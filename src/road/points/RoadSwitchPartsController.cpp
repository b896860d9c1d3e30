/*
 * Keeps a fixed set of control points running ahead of the camera by reusing the older half of
 * them. Tick compares the camera with the last point and calls SwitchParts, which enters the next
 * road state, adds that state's gap to the shared AccumulativeGap, and then rotates, folds and
 * regenerates the points in that order. The forward switch signal goes out last, so its listeners
 * find the state, the gap and the logical positions already updated.
 */
#include "road/points/RoadSwitchPartsController.h"

#include "core/signals/RoadSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "entities/Contexts.h"
#include "level/camera/MainCameraView.h"
#include "level/stages/GameComplexityStateData.h"
#include "level/tutorial/TutorialData.h"
#include "road/states/RoadBehaviourStateData.h"
#include "road/states/RoadStateController.h"
#include "road/states/RoadStateData.h"
#include "road/states/RoadStateTraits.h"
#include "road/states/behaviours/IRoadBehaviourState.h"

namespace game {

namespace {

constexpr int HalfCount = RoadPointsListData::ROAD_PART_POINTS_COUNT;

} // namespace

// The screen size and the initial road height are copied here once, so later changes to those
// context values don't reach this controller.
RoadSwitchPartsController::RoadSwitchPartsController(
    MainCameraView& mainCameraView, engine::SignalBus& signalBus, const CoreStateData& coreStateData,
    RoadStateData& roadStateData, RoadStateController& roadStateController, RoadPointsListData& roadPointsListData,
    const RoadBehaviourStateData& roadMoveBehaviourData, const TutorialData& tutorialData,
    const GameComplexityStateData& gameComplexityData, Contexts& contexts, engine::Random& random, engine::Log& log)
    : _mainCameraView(mainCameraView),
      _signalBus(signalBus),
      _coreStateData(coreStateData),
      _stateData(roadStateData),
      _stateController(roadStateController),
      _pointsListData(roadPointsListData),
      _behaviourData(roadMoveBehaviourData),
      _tutorialData(tutorialData),
      _complexityData(gameComplexityData),
      _random(random),
      _screenSize(contexts.Game().Size().Value),
      _initRoadPositionY(contexts.Game().InitRoadPosY().Value) {
    log.Info("RoadSwitchPartsController->Construct.");
    _subscriptions.Add<SignalCoreGameStart>(signalBus, [this] { _stateData.AccumulativeGap = 0; });
    _subscriptions.Add<SignalGameRoadControllersReset>(signalBus, [this] { _stateData.AccumulativeGap = 0; });
}

void RoadSwitchPartsController::Tick() {
    if (_coreStateData.StateType != CoreStateType::Play)
        return;
    // The list must hold points before play begins, because back() on an empty vector is
    // undefined. With the road's end at x = 50 and a screen 10 wide, the switch comes once the
    // camera passes 40.
    const float roadEndX = _pointsListData.RoadPointsDatasList.back().WorldPosition.x;
    if (_mainCameraView.Transform().Position().x > roadEndX - _screenSize.x)
        SwitchParts();
}

void RoadSwitchPartsController::SwitchParts() {
    // This has to come first: the gap size is read from the rules in force after the change, and
    // FoldGap compares the new state with the one just left.
    _stateController.SwitchRoadState();
    _stateData.AccumulativeGap += _behaviourData.RoadBehaviourState->GetGapSize();
    RotateHalves();
    FoldGap();
    GenerateSecondHalf();
    _signalBus.Publish<SignalGameRoadSwitchForward>();
}

void RoadSwitchPartsController::RotateHalves() {
    auto& points = _pointsListData.RoadPointsDatasList;
    std::ranges::rotate(points, points.begin() + HalfCount);
    // The behaviour rules use PointId as an index into this list, so the ids must match the new
    // order. The point that was 6 is now 0, and the old 0 is now 6.
    for (int index = 0; RoadPointData & point : points)
        point.PointId = index++;
}

void RoadSwitchPartsController::FoldGap() {
    if (IsGapState(_stateData.RoadStateType) || !IsGapState(_stateData.LastRoadStateId))
        return;
    // By now these are the points of the former second half. Two gap states of size 3 followed by
    // Normal leave a total of 6, which is added here before the total returns to zero.
    // GenerateSecondHalf must run afterwards, since it continues from the last of these points.
    for (int index = 0; index < HalfCount; ++index)
        _pointsListData.RoadPointsDatasList[index].LogicPosition.x += _stateData.AccumulativeGap;
    _stateData.AccumulativeGap = 0;
}

void RoadSwitchPartsController::GenerateSecondHalf() {
    auto& points = _pointsListData.RoadPointsDatasList;
    // Each point builds on the one before it, so the loop must run upwards. With a screen 10 wide
    // and the first half ending at x = 25, the new points lie at 30, 35 and so on up to 55.
    for (std::size_t index = HalfCount; index < points.size(); ++index)
        points[index].LogicPosition = {points[index - 1].LogicPosition.x + _screenSize.x / 2, NextPointY(), 0};
}

float RoadSwitchPartsController::NextPointY() {
    const auto& stage = _complexityData.ComplexityState;
    if (!stage || _tutorialData.CurrentStepType <= TutorialStepType::FirstDisease)
        return _initRoadPositionY;
    // The height is drawn around zero, not around the initial height. A screen 20 high and a
    // strength of 0.5 give a range from -5 to 5.
    return _random.Range(-_screenSize.y / 2, _screenSize.y / 2) * stage->RoadRandomizeMagnitudeStrength();
}

} // namespace game
