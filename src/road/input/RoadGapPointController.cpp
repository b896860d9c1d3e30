/*
 * Tracks whether a finger holds the current gap point and publishes each change. Move signals make
 * it look again at the finger dictionary, which RoadInputController fills; removal signals and
 * game over can only end the hold.
 */
#include "road/input/RoadGapPointController.h"

#include "core/signals/RoadSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/base/Log.h"
#include "road/input/RoadPointsFingersDictionaryData.h"
#include "road/states/RoadBehaviourStateData.h"
#include "road/states/RoadStateData.h"
#include "road/states/RoadStateTraits.h"
#include "road/states/behaviours/IRoadBehaviourState.h"

namespace game {

RoadGapPointController::RoadGapPointController(engine::SignalBus& signalBus, RoadStateData& roadStateData,
                                               const RoadBehaviourStateData& roadBehaviourStateData,
                                               const RoadPointsFingersDictionaryData& roadPointsFingersDictionaryData,
                                               engine::Log& log)
    : _signalBus(signalBus),
      _stateData(roadStateData),
      _behaviourData(roadBehaviourStateData),
      _fingersData(roadPointsFingersDictionaryData) {
    log.Info("RoadGapPointController->()");
    _subscriptions.Add<SignalGameInputMoveRoadPoint>(signalBus,
                                                     [this] { SetControlActive(IsMoveGapAttentionPoint()); });
    _subscriptions.Add<SignalGameRoadRemoveInputPoint>(
        signalBus, [this](const SignalGameRoadRemoveInputPoint& signal) { OnRemoveInputPoint(signal.RoadPointId); });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { SetControlActive(false); });
    // Construction also puts the shared road state back to Normal; afterwards this class only
    // reads it.
    roadStateData.RoadStateType = RoadStateType::Normal;
}

// The current behaviour must allow control of the marker as well; a finger on the gap point is not
// enough.
bool RoadGapPointController::IsMoveGapAttentionPoint() const {
    const auto holdsGapPoint = [this](const auto& finger) { return IsRemoveInputPoint(finger.second); };
    return _behaviourData.RoadBehaviourState->IsControlGapAttentionPoint() &&
           std::ranges::any_of(_fingersData.CurrentFingersDictionary, holdsGapPoint);
}

bool RoadGapPointController::IsRemoveInputPoint(int pointIndex) const {
    return GapPointOf(_stateData.RoadStateType) == pointIndex;
}

// A gap point that has been held until the road left its state is no gap point any more, but the marker must return.
void RoadGapPointController::OnRemoveInputPoint(int pointIndex) {
    // The first test is needed because RoadInputController publishes the removal before it erases
    // the finger, so the dictionary may still show the gap point as held. The second covers a
    // changed state, where the released point no longer matches but no finger holds the new gap
    // point either.
    if (IsRemoveInputPoint(pointIndex) || !IsMoveGapAttentionPoint())
        SetControlActive(false);
}

void RoadGapPointController::SetControlActive(bool isActive) {
    if (isActive == _isControlGapAttentionPointActive)
        return;
    _signalBus.Publish(SignalGameControlRoadGapPoint{isActive});
    _isControlGapAttentionPointActive = isActive;
}

} // namespace game
