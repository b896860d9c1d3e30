/*
 * Keeps a pan's state between frames, for its update to read and change.
 */
#pragma once

#include "engine/input/Gestures.h"
#include "engine/input/TrackedTouches.h"

namespace engine {

/// The state of one pan; see `Gestures::AddPan`.
class PanRecognizer final {
public:
    explicit PanRecognizer(int maxTouches) : _touches(maxTouches) {}

    void Update(std::span<const Touch> touches, float realSeconds, const Gestures::Callback& report);

private:
    bool ComesToRest(float realSeconds);

    TrackedTouches _touches;
    bool _isExecuting = false;
    // Real time since a finger last came down or moved.
    float _stillSeconds = 0;
};

} // namespace engine
