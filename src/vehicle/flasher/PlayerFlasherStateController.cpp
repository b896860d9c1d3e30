/*
 * Maps signals to flasher states and stores the result in the shared data, which the tap
 * controller and the view read. Transitions are not checked against the current state, so the
 * latest signal wins.
 */
#include "vehicle/flasher/PlayerFlasherStateController.h"

#include "core/signals/FlasherSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/base/Log.h"
#include "vehicle/flasher/PlayerFlasherStateData.h"

namespace game {

PlayerFlasherStateController::PlayerFlasherStateController(engine::SignalBus& signalBus,
                                                           PlayerFlasherStateData& stateData, engine::Log& log)
    : _stateData(stateData), _log(log) {
    // A new run, a new flasher, the end of the time and a revive all lead to the same state.
    const auto goToInit = [this] { GoToFlasherState(PlayerFlasherState::Init); };
    _subscriptions.Add<SignalCoreGameStart>(signalBus, goToInit);
    _subscriptions.Add<SignalGameSetupNewFlasher>(signalBus, goToInit);
    _subscriptions.Add<SignalGamePlayerFlasherTimeFinish>(signalBus, goToInit);
    _subscriptions.Add<SignalGamePlayerFlasherCrash>(signalBus,
                                                     [this] { GoToFlasherState(PlayerFlasherState::Crashed); });
    // The signal carries its target state, so the publisher decides it.
    _subscriptions.Add<SignalGamePlayerFlasherActivate>(
        signalBus, [this](const auto& signal) { GoToFlasherState(signal.FlasherState); });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, goToInit);
}

void PlayerFlasherStateController::GoToFlasherState(PlayerFlasherState state) {
    // Logged before the write, while the old state can still be shown.
    _log.Info("GoToFlasherState. state: {}. currentState: {}", state, _stateData.FlasherState);
    _stateData.FlasherState = state;
}

} // namespace game
