#include "engine/base/Clock.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float MaxFrameSeconds = Clock::MaxStepsPerFrame * Clock::FixedDeltaTime;

/// Keeps rounding from making a frame of exactly one step's length take none, and the next one two.
constexpr double StepTolerance = 1e-6;

} // namespace

float Clock::TimeSincePhysicsStep() const {
    return _isInPhysicsStep ? 0 : static_cast<float>(std::max(0.0, _time - _fixedTime));
}

void Clock::BeginFrame(float realSeconds) {
    ++_frameCount;
    _unscaledDeltaTime = std::clamp(realSeconds, 0.0f, MaxFrameSeconds);
    _deltaTime = std::min(_unscaledDeltaTime * _timeScale, MaxFrameSeconds);
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
}

bool Clock::NextPhysicsStep() {
    _isInPhysicsStep = _time - _fixedTime >= FixedDeltaTime - StepTolerance;
    if (_isInPhysicsStep)
        _fixedTime += FixedDeltaTime;
    return _isInPhysicsStep;
}

} // namespace engine
