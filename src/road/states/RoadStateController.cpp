/*
 * Steps the road through its states and keeps the following state settled one switch ahead. A
 * switch enters the pending state, or the fixed successor of the current one, and then fixes or
 * draws the next. Each change is written to the shared state data before it is announced, so
 * listeners can read both the new state and the last one.
 */
#include "road/states/RoadStateController.h"

#include <utility>

#include "core/signals/RoadSignals.h"
#include "engine/base/Log.h"
#include "level/stages/GameComplexityStateData.h"
#include "road/states/RoadStateData.h"
#include "road/states/RoadStateTraits.h"

namespace game {

RoadStateController::RoadStateController(const GameComplexityStateData& complexityStateData,
                                         engine::SignalBus& signalBus, RoadStateData& roadStateData, engine::Log& log)
    : _complexityStateData(complexityStateData), _signalBus(signalBus), _stateData(roadStateData), _log(log) {
    _log.Info("RoadStateController->()");
    _subscriptions.Add<SignalGameRoadControllersReset>(signalBus, [this] { OnRoadReset(); });
    _stateData.RoadStateType = RoadStateType::Normal;
}

void RoadStateController::SwitchRoadState() {
    // Nothing is pending on the first switch after a reset, so the state to enter is drawn now.
    if (_stateData.NextRoadType == RoadStateType::NotDefined)
        _stateData.NextRoadType = DrawRoadType();
    GoToState(FixedSuccessorOf(_stateData.RoadStateType).value_or(_stateData.NextRoadType));
    SetupNextRoadState();
}

void RoadStateController::OnRoadReset() {
    _stateData.NextRoadType = RoadStateType::NotDefined;
    GoToState(RoadStateType::Normal);
}

void RoadStateController::GoToState(RoadStateType state) {
    _log.Info("RoadModel->GoToState: {0}. Current: {1} LastState: {2}. Next: {3}", state, _stateData.RoadStateType,
              _stateData.LastRoadStateId, _stateData.NextRoadType);
    // The log line above comes before this exchange, so the state it calls current is the one
    // being left.
    _stateData.LastRoadStateId = std::exchange(_stateData.RoadStateType, state);
    _signalBus.Publish(SignalGameRoadChangeState{state});
}

void RoadStateController::SetupNextRoadState() {
    // NextRoadType still names the state just entered. After Falling is entered, AfterFalling
    // becomes pending; once that is entered it has no fixed successor, so a new state is drawn.
    const auto successor = FixedSuccessorOf(_stateData.NextRoadType);
    _stateData.NextRoadType = successor ? *successor : DrawRoadType();
    _log.Info("RoadModel->SetupNextRoadState: Current: {0} LastState: {1}. Next: {2}", _stateData.RoadStateType,
              _stateData.LastRoadStateId, _stateData.NextRoadType);
}

RoadStateType RoadStateController::DrawRoadType() {
    const auto& stage = _complexityStateData.ComplexityState;
    const RoadStateType drawn = stage ? stage->GetNextRoadType() : RoadStateType::Normal;
    if (IsUsableState(drawn))
        return drawn;
    _log.Error("RoadModel->DrawRoadType. Error: no rule set for roadState: {0}", drawn);
    return RoadStateType::Normal;
}

} // namespace game
