/*
 * Sets the drive state from two run signals: the start leads to `Drive`, and game over leads back
 * to `Init`.
 */
#include "vehicle/status/PlayerStateController.h"

#include "core/signals/RunSignals.h"
#include "engine/base/Log.h"
#include "vehicle/status/PlayerStateData.h"

namespace game {

PlayerStateController::PlayerStateController(engine::SignalBus& signalBus, PlayerStateData& stateData, engine::Log& log)
    : _stateData(stateData), _log(log) {
    _subscriptions.Add<SignalCoreGameStart>(signalBus, [this] { GoToState(PlayerState::Drive); });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { GoToState(PlayerState::Init); });
}

void PlayerStateController::GoToState(PlayerState state) {
    // Logged before the write, so that the line shows the state being left.
    _log.Info("CarModel->GoToState: {}. currentState: {}", state, _stateData.PlayerState);
    _stateData.PlayerState = state;
}

} // namespace game
