#pragma once

#include "engine/base/Clock.h"
#include "platform/TrustedClock.h"

namespace platform {

/// Counts on from the time of the start with the game's own frames, so the system's clock is never asked again.
class GameClock final : public TrustedClock {
public:
    GameClock(std::int64_t startTime, const engine::Clock& clock) : _startTime(startTime), _clock(clock) {}

    std::int64_t Now() const override { return _startTime + static_cast<std::int64_t>(_clock.UnscaledTime()); }

private:
    std::int64_t _startTime;
    const engine::Clock& _clock;
};

} // namespace platform
