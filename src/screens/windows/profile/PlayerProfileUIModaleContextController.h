/*
 * Declares a controller that works wholly through one subscription, made in the constructor.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace game {

class PlayerProfileUIModaleContext;
class StringExtensions;

/// Gives the profile window its title.
class PlayerProfileUIModaleContextController final : public engine::Disposable {
public:
    PlayerProfileUIModaleContextController(PlayerProfileUIModaleContext& context, engine::SignalBus& signalBus,
                                           const StringExtensions& texts);

    void Dispose() override { _subscriptions.Clear(); }

private:
    // The only member: the context and the texts live on as references inside the handler, until
    // `Dispose` drops it.
    engine::Subscriptions _subscriptions;
};

} // namespace game
