#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Clock;
class Tweens;
} // namespace engine

namespace game {

/// Carries a flung road point on for a moment after its finger has left it. One point glides at a time.
class RoadPointGlide final {
public:
    /// Moves a point by an offset in world units.
    using PointMover = std::function<void(int pointIndex, engine::Vec2 offset)>;

    /// `rate` is in world units per frame for each screen unit of the fling.
    RoadPointGlide(float rate, PointMover movePoint, engine::Tweens& tweens, const engine::Clock& clock)
        : _rate(rate), _movePoint(std::move(movePoint)), _tweens(tweens), _clock(clock) {}

    /// `deltaMove` is the finger's last movement in screen units. One that is too short changes nothing.
    void SmoothStopPoint(int pointIndex, engine::Vec2 deltaMove);
    /// Stops the glide when this is the gliding point or point 0, and returns whether it is.
    bool TryStopPointSmoothMove(int pointIndex);
    void Stop();
    /// Goes on under the point's new number, unless the point has been recycled.
    void OnSwitchRoadForward();

private:
    void Advance();

    float _rate;
    PointMover _movePoint;
    engine::Tweens& _tweens;
    const engine::Clock& _clock;
    engine::Tween _smoothRoadPointMoveTween;
    int _smoothRoadPointMoveIndex = 0; ///< 0 stands for none.
    engine::Vec2 _deltaMove{0};
};

} // namespace game
