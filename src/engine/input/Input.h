#pragma once

#include <span>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

/// Turns what the fingers and the back key did between two frames into the touches of a frame.
/// However quick a tap is, it begins in one frame and ends in a later one, in which it does not move.
class Input final {
public:
    void FingerDown(int fingerId, Vec2 position) { _pending.push_back({fingerId, TouchPhase::Began, position}); }
    void FingerMove(int fingerId, Vec2 position) { _pending.push_back({fingerId, TouchPhase::Moved, position}); }
    void FingerUp(int fingerId) { _pending.push_back({fingerId, TouchPhase::Ended}); }
    /// Ends every touch without letting it count as a tap.
    void CancelFingers();
    void PressBack() { ++_pendingBackPresses; }

    void BeginFrame();

    /// Every finger on the screen, for the user interface, which gets the first look.
    std::span<const Touch> AllTouches() const { return _allTouches; }
    /// The fingers that the user interface has not taken.
    std::span<const Touch> Touches() const { return _touches; }
    /// Keeps a finger from `Touches` until it is lifted. If they had already shown it, it ends there as cancelled.
    void Take(int fingerId);

    /// True for exactly one frame per press.
    bool IsBackDown() const { return _isBackDown; }
    /// Hides this frame's press from whoever looks later.
    void TakeBack() { _isBackDown = false; }

private:
    /// False when the event has to wait for the next frame.
    bool Apply(const Touch& event);

    std::vector<Touch> _pending;
    std::vector<Touch> _allTouches;
    std::vector<Touch> _touches;
    std::vector<int> _takenFingers;
    int _pendingBackPresses = 0;
    bool _isBackDown = false;
};

} // namespace engine
