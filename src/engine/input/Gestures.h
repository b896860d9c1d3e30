#pragma once

#include "engine/base/Event.h"
#include "engine/input/GestureTouch.h"

namespace engine {

/// Feeds each frame's touches to the gestures, which all run side by side. A gesture tracks only fingers that come
/// down after it was added, and lasts as long as its connection, which its own callback may reset.
class Gestures final {
public:
    using Callback = std::function<void(const GestureUpdate&)>;

    explicit Gestures(float screenUnitsPerInch) : _screenUnitsPerInch(screenUnitsPerInch) {}

    /// A pan with no movement threshold. It reports `Began` and `Executing` as soon as a finger is down, `Executing`
    /// for every movement and once more when the fingers have come to rest, and `Ended` (or `Failed`, for a cancelled
    /// touch) for each finger that goes, after which those that remain begin anew.
    Connection AddPan(int maxTouches, Callback callback);

    /// One finger that stays within `toleranceInches` for `seconds` of real time reports `Began`, then `Executing` in
    /// every frame wherever it goes, then `Ended`. One that moves or lifts before that reports `Failed`.
    Connection AddLongPress(float seconds, float toleranceInches, Callback callback);

    void Update(std::span<const Touch> touches, float realSeconds) { _frame.Raise(touches, realSeconds); }

private:
    template <class Recognizer>
    Connection Add(Recognizer recognizer, Callback callback);

    float _screenUnitsPerInch;
    Event<std::span<const Touch>, float> _frame;
};

} // namespace engine
