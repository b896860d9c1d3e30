/*
 * Follows one finger and times how long it stays near where it came down. Once the time is
 * reached, distance no longer matters.
 */
#include "engine/input/LongPressRecognizer.h"

namespace engine {

void LongPressRecognizer::Update(std::span<const Touch> touches, float realSeconds, const Gestures::Callback& report) {
    const bool isIntact = _touches.Follow(touches);
    if (isIntact && _touches.IsEmpty())
        return;
    const GestureState state = isIntact ? Advance(_touches.First(), realSeconds) : GestureState::Failed;
    if (state != GestureState::Possible)
        report(_touches.Report(state));
    // The finger is forgotten, so it has to come down again before it can start another press.
    if (state == GestureState::Failed)
        _touches.Clear();
}

GestureState LongPressRecognizer::Advance(const GestureTouch& touch, float realSeconds) {
    if (touch.Phase == TouchPhase::Began) {
        _origin = touch.Position;
        _heldSeconds = 0;
    }
    // Tested before this frame's time is added, so `Began` gets a frame of its own and `Executing`
    // starts in the next.
    if (_heldSeconds >= _seconds)
        return touch.Phase == TouchPhase::Ended ? GestureState::Ended : GestureState::Executing;
    if (touch.Phase == TouchPhase::Ended || glm::distance(touch.Position, _origin) > _tolerance)
        return GestureState::Failed;
    _heldSeconds += realSeconds;
    return _heldSeconds >= _seconds ? GestureState::Began : GestureState::Possible;
}

} // namespace engine
