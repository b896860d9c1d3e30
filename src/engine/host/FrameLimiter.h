#pragma once

#include <chrono>

namespace engine {

/// Holds the frames at one per physics step, whatever the display's rate.
class FrameLimiter final {
public:
    /// Sleeps until the next frame is due and returns its length in seconds: exactly one step while the machine keeps
    /// up, and the time really taken when it does not. Lost time is never made up by running faster.
    float Wait();

private:
    std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
};

} // namespace engine
