#pragma once

#include <unordered_map>

#include "engine/base/Event.h"
#include "engine/base/TypeInfo.h"

namespace engine {

class Log;

/// Hands a signal to the handlers of its class, in the order in which they subscribed, before `Publish` returns.
/// A handler added during a hand-out misses it, and one removed before its turn is skipped.
/// Using a class that was not declared throws `std::logic_error`. Handlers are added through `Subscriptions`.
class SignalBus final {
public:
    explicit SignalBus(Log& log) : _log(log) {}
    /// Warns of handlers that are still subscribed.
    ~SignalBus();

    template <class... Signals>
    void Declare() {
        (Declare(TypeOf<Signals>()), ...);
    }

    /// Logs a warning when the signal has no handler.
    template <class Signal>
    void Publish(const Signal& signal = {}) {
        Publish(TypeOf<Signal>(), &signal);
    }

private:
    friend class Subscriptions;
    using Channel = Event<const void*>;

    void Declare(TypeId type);
    void Publish(TypeId type, const void* signal);
    Channel& ChannelOf(TypeId type);

    Log& _log;
    std::unordered_map<TypeId, Channel> _channels;
};

} // namespace engine
