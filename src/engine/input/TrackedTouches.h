#pragma once

#include <vector>

#include "engine/input/GestureTouch.h"

namespace engine {

/// The fingers that one gesture follows.
class TrackedTouches final {
public:
    explicit TrackedTouches(int maxCount) : _maxCount(static_cast<std::size_t>(maxCount)) {}

    /// Forgets those that were lifted earlier, takes up new ones while there is room and updates the rest.
    /// Returns false when one of them was cancelled, and forgets that one at once.
    bool Follow(std::span<const Touch> touches);
    void Clear() { _touches.clear(); }

    bool IsEmpty() const { return _touches.empty(); }
    bool Any(TouchPhase phase) const { return std::ranges::count(_touches, phase, &GestureTouch::Phase) > 0; }
    const GestureTouch& First() const { return _touches.front(); }
    GestureUpdate Report(GestureState state) const;

private:
    std::size_t _maxCount;
    std::vector<GestureTouch> _touches;
};

} // namespace engine
