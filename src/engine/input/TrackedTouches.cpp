/*
 * Keeps a gesture's own list of fingers in step with each frame's touches, and averages their
 * movement for reports, which only view that list.
 */
#include "engine/input/TrackedTouches.h"

namespace engine {

bool TrackedTouches::Follow(std::span<const Touch> touches) {
    std::erase_if(_touches, [](const GestureTouch& touch) { return touch.Phase == TouchPhase::Ended; });
    // Presumed cancelled until this frame's touches overwrite it, so a finger missing from them
    // counts as cancelled too.
    for (GestureTouch& tracked : _touches)
        tracked.Phase = TouchPhase::Canceled;

    for (const Touch& touch : touches) {
        const GestureTouch current{touch.FingerId, touch.Position, touch.Delta, touch.Phase};
        const auto tracked = std::ranges::find(_touches, touch.FingerId, &GestureTouch::Id);
        if (tracked != _touches.end())
            *tracked = current;
        else if (touch.Phase == TouchPhase::Began && _touches.size() < _maxCount)
            _touches.push_back(current);
    }
    return std::erase_if(_touches, [](const GestureTouch& touch) { return touch.Phase == TouchPhase::Canceled; }) == 0;
}

GestureUpdate TrackedTouches::Report(GestureState state) const {
    Vec2 delta(0);
    // Two fingers moving by 4 and 0 give 2; with no fingers nothing is divided and the mean stays
    // zero.
    for (const GestureTouch& touch : _touches)
        delta += touch.Delta / static_cast<float>(_touches.size());
    return {state, _touches, delta};
}

} // namespace engine
