#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "vehicle/flasher/PlayerFlasherState.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

struct PlayerFlasherStateData;

/// Keeps `PlayerFlasherStateData` in step with the signals of the flasher and the run.
class PlayerFlasherStateController final : public engine::Disposable {
public:
    PlayerFlasherStateController(engine::SignalBus& signalBus, PlayerFlasherStateData& stateData, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void GoToFlasherState(PlayerFlasherState state);

    PlayerFlasherStateData& _stateData;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;
};

} // namespace game
