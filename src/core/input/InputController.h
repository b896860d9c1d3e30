#pragma once

#include <vector>

#include "core/input/InputControllerSettings.h"
#include "engine/base/Event.h"
#include "engine/container/Lifecycle.h"
#include "engine/input/GestureTouch.h"

namespace engine {
class Clock;
class Gestures;
class Input;
class Log;
class SignalBus;
struct Device;
} // namespace engine

namespace game {

/// Turns fingers and the back key into the input signals, in every state; the handlers decide what they mean.
class InputController final : public engine::Tickable {
public:
    using Settings = InputControllerSettings;

    InputController(engine::SignalBus& signalBus, const Settings& settings, engine::Gestures& gestures,
                    const engine::Input& input, const engine::Clock& clock, const engine::Device& device,
                    engine::Log& log);

    void Tick() override;

private:
    /// A touch that began a moment ago and has not ended.
    struct InputTouchData {
        int Id;
        float StartTimestamp;
    };

    void OnDrag(const engine::GestureUpdate& gesture);
    void OnLongPress(const engine::GestureUpdate& gesture);
    void OnDoubleTap();
    void CountTaps(float now);
    void CheckDoubleTap();
    void ForgetOldTaps(float now);

    engine::SignalBus& _signalBus;
    const Settings& _settings;
    const engine::Input& _input;
    const engine::Clock& _clock;
    engine::Log& _log;
    bool _isMobilePlatform;
    bool _isAndroid;
    engine::Connection _longPressRecognizer;
    engine::Connection _dragRecognizer;
    engine::Vec2 _lastExecutionDragDeltaMove{0};
    std::vector<InputTouchData> _tapTouchesList;
    int _tapsCounter = 0;
    float _lastTapTimestamp = 0;
};

} // namespace game
