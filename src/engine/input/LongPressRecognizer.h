#pragma once

#include "engine/input/Gestures.h"
#include "engine/input/TrackedTouches.h"

namespace engine {

/// The state of one long press; see `Gestures::AddLongPress`.
class LongPressRecognizer final {
public:
    /// The tolerance is in screen units.
    LongPressRecognizer(float seconds, float tolerance) : _seconds(seconds), _tolerance(tolerance) {}

    void Update(std::span<const Touch> touches, float realSeconds, const Gestures::Callback& report);

private:
    GestureState Advance(const GestureTouch& touch, float realSeconds);

    float _seconds;
    float _tolerance;
    TrackedTouches _touches{1};
    Vec2 _origin{0};
    float _heldSeconds = 0;
};

} // namespace engine
