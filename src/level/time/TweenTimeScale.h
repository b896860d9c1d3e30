#pragma once

#include "engine/base/Clock.h"
#include "engine/tween/Tweens.h"

namespace game {

/// Takes the game's time scale evenly to `scale`, in `duration` seconds of real time.
inline engine::Tween TweenTimeScale(engine::Tweens& tweens, engine::Clock& clock, float scale, float duration) {
    return tweens.To(engine::ValueOf(clock, &engine::Clock::TimeScale, &engine::Clock::SetTimeScale), scale, duration)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled();
}

} // namespace game
