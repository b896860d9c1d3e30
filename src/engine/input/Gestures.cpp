/*
 * Wraps each recognizer in a listener on the frame event, so that every frame's touches reach it
 * along with its callback.
 */
#include "engine/input/Gestures.h"

#include "engine/input/LongPressRecognizer.h"
#include "engine/input/PanRecognizer.h"

namespace engine {

template <class Recognizer>
Connection Gestures::Add(Recognizer recognizer, Callback callback) {
    // The listener owns its copy of the recognizer, and `mutable` lets that copy keep its state
    // from frame to frame.
    return _frame.Listen([recognizer, callback](std::span<const Touch> touches, float realSeconds) mutable {
        recognizer.Update(touches, realSeconds, callback);
    });
}

Connection Gestures::AddPan(int maxTouches, Callback callback) {
    return Add(PanRecognizer(maxTouches), std::move(callback));
}

Connection Gestures::AddLongPress(float seconds, float toleranceInches, Callback callback) {
    return Add(LongPressRecognizer(seconds, toleranceInches * _screenUnitsPerInch), std::move(callback));
}

} // namespace engine
