#pragma once

#include "engine/base/Enum.h"

namespace engine {

// clang-format off
/// The pace of a tween: `In` starts slowly, `Out` ends slowly, `InOut` does both.
ENGINE_ENUM(Ease, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce);
// clang-format on

/// The share of the way covered after a fraction of the time. Exact at 0 and 1; the `Back` eases overshoot between.
float Eased(Ease ease, float fraction);

} // namespace engine
