#pragma once

#include "engine/signals/SignalBus.h"

namespace engine {

/// The signal handlers of one subscriber. They are removed by `Clear`, and at the latest with this object.
class Subscriptions final {
public:
    /// The handler takes the signal or nothing. Adding the same handler twice throws `std::logic_error`.
    template <class Signal, class Handler>
    void Add(SignalBus& bus, Handler handler) {
        static constexpr char handlerId{};
        Add(bus, TypeOf<Signal>(), &handlerId, [handler]([[maybe_unused]] const void* signal) {
            if constexpr (std::is_invocable_v<const Handler&, const Signal&>)
                handler(*static_cast<const Signal*>(signal));
            else
                handler();
        });
    }

    void Clear();

private:
    struct Entry {
        const void* HandlerId;
        Connection Link;
    };

    void Add(SignalBus& bus, TypeId type, const void* handlerId, std::function<void(const void*)> handler);

    std::vector<Entry> _entries;
};

} // namespace engine
