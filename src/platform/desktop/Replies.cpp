/*
 * Queues callbacks with the frame of their posting and runs them from Tick once the frame count
 * has moved on.
 */
#include "platform/desktop/Replies.h"

#include "engine/base/Clock.h"

namespace platform {

void Replies::Post(std::function<void()> reply) {
    _waiting.push_back({_clock.FrameCount(), std::move(reply)});
}

void Replies::Tick() {
    while (!_waiting.empty() && _waiting.front().PostedInFrame < _clock.FrameCount()) {
        // Taken off the queue before it runs, because a reply may post another; that one carries
        // the current frame and waits.
        const std::function<void()> reply = std::move(_waiting.front().Reply);
        _waiting.pop_front();
        reply();
    }
}

} // namespace platform
