/*
 * Declares a controller that turns run signals into a shared drive state, which it writes through
 * a reference that must outlive it.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "vehicle/status/PlayerState.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

struct PlayerStateData;

/// Tracks whether the vehicle is being driven.
class PlayerStateController final : public engine::Disposable {
public:
    PlayerStateController(engine::SignalBus& signalBus, PlayerStateData& stateData, engine::Log& log);

    // The handlers capture `this`, so they have to be gone before the controller is.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void GoToState(PlayerState state);

    PlayerStateData& _stateData;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;
};

} // namespace game
