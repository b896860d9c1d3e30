#include "engine/host/FrameLimiter.h"

#include <thread>

#include "engine/base/Clock.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr auto FrameLength = std::chrono::duration_cast<std::chrono::nanoseconds>(Seconds(Clock::FixedDeltaTime));
/// A frame that is late by less than this is the scheduler's jitter, which the next sleep absorbs.
constexpr auto Slack = FrameLength / 4;

} // namespace

float FrameLimiter::Wait() {
    const auto elapsed = std::chrono::steady_clock::now() - _lastFrame;
    if (elapsed > FrameLength + Slack) {
        _lastFrame += elapsed;
        return Seconds(elapsed).count();
    }
    _lastFrame += FrameLength;
    std::this_thread::sleep_until(_lastFrame);
    return Clock::FixedDeltaTime;
}

} // namespace engine
