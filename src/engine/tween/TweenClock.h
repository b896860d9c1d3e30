#pragma once

namespace engine {

/// When a tween is advanced, and by how much.
enum class TweenClock {
    Scaled,      ///< Each frame, by game time.
    Unscaled,    ///< Each frame, by real time, so also during a pause.
    Late,        ///< Each frame, by game time, after the after-frame hooks.
    PhysicsStep, ///< Each physics step, by its length.
};

} // namespace engine
