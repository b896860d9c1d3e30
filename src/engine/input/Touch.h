#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

ENGINE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// One finger in one frame, in screen units from the bottom left.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    Vec2 Delta{0}; ///< Since the last frame.

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

} // namespace engine
