/*
 * Derives floats, whole numbers and points from one 64-bit state that Next advances, so the same
 * calls in the same order repeat a sequence.
 */
#include "engine/base/Random.h"

namespace engine {

float Random::Value() {
    constexpr int mantissaBits = 24;
    // The top 24 bits fit a float exactly, and dividing by the largest such number, 16777215,
    // makes 1 reachable.
    return static_cast<float>(Next() >> (64 - mantissaBits)) / ((1 << mantissaBits) - 1);
}

int Random::Range(int from, int toExcluded) {
    const std::int64_t count = std::int64_t{toExcluded} - from;
    return count <= 0 ? from : static_cast<int>(from + static_cast<std::int64_t>(Next() % count));
}

Vec2 Random::InsideUnitCircle() {
    // The root spreads points evenly by area: a draw of 0.25 becomes radius 0.5, which encloses a
    // quarter of the disc.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

} // namespace engine
