#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/container/Lifecycle.h"

namespace engine {
class Clock;
} // namespace engine

namespace platform {

/// Holds the stand-ins' answers back until the next frame, so that the game meets them as it would a remote service.
class Replies final : public engine::Tickable {
public:
    explicit Replies(const engine::Clock& clock) : _clock(clock) {}

    /// Replies run in the order of their posting. Those still waiting when the scene ends are dropped.
    void Post(std::function<void()> reply);
    void Tick() override;

private:
    struct Waiting {
        std::int64_t PostedInFrame;
        std::function<void()> Reply;
    };

    const engine::Clock& _clock;
    std::deque<Waiting> _waiting;
};

} // namespace platform
