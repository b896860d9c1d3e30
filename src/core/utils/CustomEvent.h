#pragma once

namespace game {

/// The base of every analytics event.
class CustomEvent {
public:
    virtual ~CustomEvent() = default;
};

} // namespace game
