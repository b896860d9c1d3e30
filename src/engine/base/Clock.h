#pragma once

#include <cstdint>

namespace engine {

/// Game time in seconds. It moves only when the engine is handed a frame, never by itself.
class Clock final {
public:
    static constexpr float FixedDeltaTime = 1.0f / 60;
    static constexpr int MaxStepsPerFrame = 4;

    /// Scaled time since the start; inside a physics step, the time of that step.
    float Time() const { return static_cast<float>(_isInPhysicsStep ? _fixedTime : _time); }
    /// Scaled length of this frame; inside a physics step, the length of the step.
    float DeltaTime() const { return _isInPhysicsStep ? FixedDeltaTime : _deltaTime; }
    float UnscaledTime() const { return static_cast<float>(_unscaledTime); }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    /// Scaled time from the last physics step to this frame, by which bodies and cameras are carried forward.
    float TimeSincePhysicsStep() const;
    std::int64_t FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    /// Takes effect with the next frame.
    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

    /// Time beyond what `MaxStepsPerFrame` steps cover is dropped, so a stall never turns into a burst of speed.
    void BeginFrame(float realSeconds);
    /// Enters the next physics step that is due in this frame; false when there is none left.
    bool NextPhysicsStep();

private:
    double _time = 0;
    double _fixedTime = 0;
    double _unscaledTime = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    std::int64_t _frameCount = 0;
    bool _isInPhysicsStep = false;
};

} // namespace engine
