#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// A number in [0, 1) that looks random and depends on nothing but its arguments.
inline float HashToUnit(std::uint32_t index, std::uint32_t channel) {
    std::uint32_t hash = index * 0x9e3779b1u + (channel + 1) * 0x85ebca77u;
    hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
    hash = (hash ^ (hash >> 12)) * 0x297a2d39u;
    return static_cast<float>((hash ^ (hash >> 15)) >> 8) / (1 << 24);
}

/// Smooth noise within ±0.5 that passes through 0 at every whole `time`, which must not be negative.
inline float SmoothNoise(float time, std::uint32_t channel) {
    const auto cell = static_cast<std::uint32_t>(time);
    const float t = time - std::floor(time);
    const float leaving = (HashToUnit(cell, channel) * 2 - 1) * t;
    const float arriving = (HashToUnit(cell + 1, channel) * 2 - 1) * (t - 1);
    return leaving + (arriving - leaving) * t * t * (3 - 2 * t);
}

} // namespace engine
