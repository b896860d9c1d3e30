/*
 * Declares the listener for gift requests, which lives from construction to `Dispose`.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace game {

class FlashersGiftUIModaleContext;

/// Fills the gift window.
class FlashersGiftUIModaleContextController final : public engine::Disposable {
public:
    FlashersGiftUIModaleContextController(FlashersGiftUIModaleContext& context, engine::SignalBus& signalBus);

    // After this, a request no longer reaches the window's context.
    void Dispose() override { _subscriptions.Clear(); }

private:
    engine::Subscriptions _subscriptions;
};

} // namespace game
