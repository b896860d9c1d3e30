#pragma once

#include <span>

#include "engine/input/Touch.h"

namespace engine {

ENGINE_ENUM(GestureState, Possible, Began, Executing, Ended, EndPending, Failed);

/// A finger that a gesture tracks, in screen units from the bottom left.
struct GestureTouch {
    int Id = 0;
    Vec2 Position{0};
    Vec2 Delta{0}; ///< Since the last frame.
    TouchPhase Phase = TouchPhase::Began;

    Vec2 PreviousPosition() const { return Position - Delta; }
};

/// One report of a gesture. The touches are valid only during the call.
struct GestureUpdate {
    GestureState State = GestureState::Possible;
    std::span<const GestureTouch> Touches;
    Vec2 Delta{0}; ///< The mean movement of the touches since the last report.
};

} // namespace engine
