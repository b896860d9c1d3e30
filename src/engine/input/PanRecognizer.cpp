/*
 * Turns the phases of the tracked fingers into pan reports, and times their stillness to send one
 * extra report at rest.
 */
#include "engine/input/PanRecognizer.h"

#include <utility>

namespace engine {
namespace {

/// A finger that was still for this long before it is lifted has not flung anything.
constexpr float RestSeconds = 0.08f;

} // namespace

void PanRecognizer::Update(std::span<const Touch> touches, float realSeconds, const Gestures::Callback& report) {
    const bool isIntact = _touches.Follow(touches);
    if (_touches.Any(TouchPhase::Began) || _touches.Any(TouchPhase::Moved)) {
        _stillSeconds = 0;
        // A second finger joining a running pan does not begin it again.
        if (!std::exchange(_isExecuting, true))
            report(_touches.Report(GestureState::Began));
        report(_touches.Report(GestureState::Executing));
    } else if (_isExecuting && isIntact && !_touches.Any(TouchPhase::Ended) && ComesToRest(realSeconds)) {
        report(_touches.Report(GestureState::Executing));
    }

    // Clearing the flag makes the remaining fingers report `Began` at their next movement.
    if (!isIntact || _touches.Any(TouchPhase::Ended)) {
        _isExecuting = false;
        report(_touches.Report(isIntact ? GestureState::Ended : GestureState::Failed));
    }
}

// True only in the frame that crosses the limit: with frames of 0.05 s, the second still one.
bool PanRecognizer::ComesToRest(float realSeconds) {
    const bool wasResting = _stillSeconds >= RestSeconds;
    _stillSeconds += realSeconds;
    return !wasResting && _stillSeconds >= RestSeconds;
}

} // namespace engine
