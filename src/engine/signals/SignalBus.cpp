/*
 * Keeps one channel for each declared signal class and raises it with an untyped pointer to the
 * signal. The templates in the header supply the class and the pointer, so both belong together.
 */
#include "engine/signals/SignalBus.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {

SignalBus::~SignalBus() {
    std::vector<std::string_view> subscribed;
    for (auto& [type, channel] : _channels) {
        if (channel.ListenerCount() > 0)
            subscribed.push_back(type->Name);
    }
    if (!subscribed.empty())
        _log.Warning("SignalBus: handlers are still subscribed to {}", fmt::join(subscribed, ", "));
}

void SignalBus::Declare(TypeId type) {
    // An existing channel keeps its handlers when the insertion is refused.
    if (!_channels.try_emplace(type).second)
        throw std::logic_error(fmt::format("{} is declared twice", type->Name));
}

void SignalBus::Publish(TypeId type, const void* signal) {
    if (!ChannelOf(type).Raise(signal))
        _log.Warning("SignalBus: {} has no handler", type->Name);
}

SignalBus::Channel& SignalBus::ChannelOf(TypeId type) {
    const auto found = _channels.find(type);
    if (found == _channels.end())
        throw std::logic_error(fmt::format("{} was not declared", type->Name));
    // The reference outlasts later declarations, as the map does not move its elements.
    return found->second;
}

} // namespace engine
