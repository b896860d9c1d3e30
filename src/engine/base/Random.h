#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// A small generator whose sequence depends on nothing but its seed.
class Random final {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// Uniform from 0 to 1, both included.
    float Value();
    /// Uniform, both ends included.
    float Range(float from, float to) { return from + (to - from) * Value(); }
    /// Uniform, the upper end excluded; `from` when the range is empty.
    int Range(int from, int toExcluded);
    /// Uniform over the disc of radius 1.
    Vec2 InsideUnitCircle();
    /// One of `items`, which must not be empty.
    template <class List>
    const auto& Pick(const List& items) {
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

} // namespace engine
