#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace game {

class PauseUIContext;

/// Lets the pause screen show the mission in level runs only.
class PauseUIContextController final : public engine::Disposable {
public:
    PauseUIContextController(PauseUIContext& context, engine::SignalBus& signalBus);

    void Dispose() override { _subscriptions.Clear(); }

private:
    engine::Subscriptions _subscriptions;
};

} // namespace game
