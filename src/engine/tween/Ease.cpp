#include "engine/tween/Ease.h"

#include <array>

#include "engine/base/Math.h"

namespace engine {
namespace {

/// Gives an overshoot of a tenth of the way.
constexpr float BackPull = 1.70158f;

/// Four parabolic hops, each half as long as the next, that end at the top of the last.
float Bounce(float t) {
    const float span = (1 - t) * 2.75f;
    const auto hop = [span](float middle, float height) { return height - (span - middle) * (span - middle); };
    return std::max({hop(0, 1), hop(1.5f, 1.0f / 4), hop(2.25f, 1.0f / 16), hop(2.625f, 1.0f / 64)});
}

/// The `In` curve of each row of `Ease`; the other two are made from it by mirroring.
constexpr std::array<float (*)(float), 8> InCurves{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((BackPull + 1) * t - BackPull); },
    Bounce,
};

} // namespace

float Eased(Ease ease, float fraction) {
    if (ease == Ease::Linear || fraction <= 0 || fraction >= 1)
        return Clamp01(fraction);
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = InCurves[index / 3];
    switch (index % 3) {
    case 0:
        return in(fraction);
    case 1:
        return 1 - in(1 - fraction);
    default:
        return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
    }
}

} // namespace engine
