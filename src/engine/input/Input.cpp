/*
 * Queues finger events and replays them at the start of a frame, stopping at the first that would
 * give a finger a second phase in that frame. Fingers taken afterwards vanish from the second list
 * only.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::CancelFingers() {
    // Events not yet replayed are dropped, so a finger whose press was still queued never appears.
    _pending.clear();
    for (const Touch& touch : _allTouches)
        _pending.push_back({touch.FingerId, TouchPhase::Canceled});
}

void Input::BeginFrame() {
    _isBackDown = _pendingBackPresses > 0;
    // Subtracts one at most: three quick presses show up in three successive frames.
    _pendingBackPresses -= _isBackDown;

    for (Touch& touch : _allTouches) {
        if (touch.IsOver())
            std::erase(_takenFingers, touch.FingerId);
        else
            touch = {touch.FingerId, TouchPhase::Stationary, touch.Position};
    }
    std::erase_if(_allTouches, [](const Touch& touch) { return touch.IsOver(); });

    // One refused event holds back all later ones, whichever finger they belong to, which keeps
    // their order.
    auto event = _pending.begin();
    while (event != _pending.end() && Apply(*event))
        ++event;
    _pending.erase(_pending.begin(), event);

    _touches = _allTouches;
    std::erase_if(_touches, [this](const Touch& touch) { return std::ranges::count(_takenFingers, touch.FingerId); });
}

void Input::Take(int fingerId) {
    const auto touch = std::ranges::find(_touches, fingerId, &Touch::FingerId);
    if (touch == _touches.end())
        return;
    _takenFingers.push_back(fingerId);
    // A touch that began in this frame can go unseen, but an older one has to end visibly.
    if (touch->Phase == TouchPhase::Began)
        _touches.erase(touch);
    else
        touch->Phase = TouchPhase::Canceled;
}

bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(_allTouches, event.FingerId, &Touch::FingerId);
    if (touch == _allTouches.end()) {
        if (event.Phase == TouchPhase::Began)
            _allTouches.push_back(event);
        return true;
    }
    // A press, move and release queued together thus take three frames: Began, Moved, Ended.
    if (touch->Phase == TouchPhase::Began || touch->IsOver())
        return false;
    if (event.IsOver()) {
        if (touch->Phase == TouchPhase::Moved)
            return false;
        touch->Phase = event.Phase;
    } else if (event.Position != touch->Position) {
        touch->Phase = TouchPhase::Moved;
        touch->Delta += event.Position - touch->Position;
        touch->Position = event.Position;
    }
    return true;
}

} // namespace engine
