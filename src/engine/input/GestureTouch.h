#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

ENGINE_ENUM(GestureState, Possible, Began, Executing, Ended, EndPending, Failed);

/// A finger that a gesture tracks, in screen units from the bottom left.
struct GestureTouch {
    int Id = 0;
    Vec2 Position{0};
    Vec2 Delta{0};        ///< Since the last frame.
    bool IsEnded = false; ///< The finger was lifted in this frame.
};

} // namespace engine
