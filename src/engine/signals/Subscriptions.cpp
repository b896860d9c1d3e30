/*
 * Ties each handler to an entry that owns its connection to the bus, so dropping the entries
 * unsubscribes.
 */
#include "engine/signals/Subscriptions.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

void Subscriptions::Clear() {
    _entries.clear();
}

void Subscriptions::Add(SignalBus& bus, TypeId type, const void* handlerId, std::function<void(const void*)> handler) {
    // The id stands for a pair of signal and handler type, so two handlers of one type count as
    // the same.
    if (std::ranges::count(_entries, handlerId, &Entry::HandlerId) > 0)
        throw std::logic_error(fmt::format("a handler is subscribed to {} twice", type->Name));
    _entries.push_back({handlerId, bus.ChannelOf(type).Listen(std::move(handler))});
}

} // namespace engine
