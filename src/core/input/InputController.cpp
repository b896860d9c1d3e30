/*
 * Publishes signals for drags, long presses, double taps and the Android back key. Drags and long
 * presses come in through recognizer callbacks that the constructor registers, while Tick polls
 * the back key and counts taps by itself. Tap counting spreads over three fields that must stay in
 * step: the list of recent touches, the counter and the time of the last counted tap. CountTaps
 * fills them and ForgetOldTaps clears what has expired.
 */
#include "core/input/InputController.h"

#include "core/signals/InputSignals.h"
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/signals/SignalBus.h"

namespace game {
namespace {

constexpr float LongPressSeconds = 0.4f;
constexpr float LongPressToleranceInches = 0.05f;
constexpr int MaxDragTouches = 2;
/// In game time, so taps during a slow-down may be further apart.
constexpr float DoubleTapSeconds = 0.3f;

} // namespace

InputController::InputController(engine::SignalBus& signalBus, const Settings& settings, engine::Gestures& gestures,
                                 const engine::Input& input, const engine::Clock& clock, const engine::Device& device,
                                 engine::Log& log)
    : _signalBus(signalBus),
      _settings(settings),
      _input(input),
      _clock(clock),
      _log(log),
      _isMobilePlatform(device.IsMobile),
      _isAndroid(device.IsAndroid) {
    _log.Info("InputController->Construct");
    // Both callbacks capture this, so they must not be called once the controller is gone; the
    // returned connections are held as members.
    _longPressRecognizer = gestures.AddLongPress(LongPressSeconds, LongPressToleranceInches,
                                                 [this](const auto& gesture) { OnLongPress(gesture); });
    _dragRecognizer = gestures.AddPan(MaxDragTouches, [this](const auto& gesture) { OnDrag(gesture); });
}

void InputController::Tick() {
    // The back key is handled before the mobile check, so it depends on the Android flag alone.
    if (_isAndroid && _input.IsBackDown())
        _signalBus.Publish(SignalCoreBackEvent{BackEventType::AndroidButtonBack});
    // Elsewhere no double tap is published, though the drag and long press recognizers stay
    // registered.
    if (!_isMobilePlatform)
        return;
    CountTaps(_clock.Time());
    ForgetOldTaps(_clock.Time());
}

void InputController::OnDrag(const engine::GestureUpdate& gesture) {
    if (_settings.IsShowDebugLogsDrag) {
        _log.Info("OnDrag. phase: {}. trackedCount: {}. gestureDeltaMove: {}. fingerDeltaMove: {}", gesture.State,
                  gesture.Touches.size(), gesture.Delta,
                  gesture.Touches.empty() ? engine::Vec2(0) : gesture.Touches.front().Delta);
    }
    // The signal carries the delta of the previous executing update, because the field is
    // overwritten only after publishing. With executing deltas of 3 and then 5, the second signal
    // brings 3 as its last delta, next to the current touches.
    _signalBus.Publish(SignalCoreInputDrag{gesture.Touches, gesture.State, _lastExecutionDragDeltaMove});
    if (gesture.State == engine::GestureState::Executing)
        _lastExecutionDragDeltaMove = gesture.Delta;
}

void InputController::OnLongPress(const engine::GestureUpdate& gesture) {
    if (_settings.IsShowDebugLogsLongPress)
        _log.Info("OnLongPress. phase: {}. trackedCount: {}", gesture.State, gesture.Touches.size());
    _signalBus.Publish(SignalCoreInputLongPress{gesture.State, gesture.Touches});
}

void InputController::OnDoubleTap() {
    if (_settings.IsShowDebugLogsTap)
        _log.Info("OnDoubleTap. ");
    _signalBus.Publish<SignalCoreInputDoubleTap>();
}

// A tap counts when the finger goes down, not when it lifts; lifting only removes the finger from
// the list. Finger 0 down at 1.00, up at 1.05 and down again at 1.20 finds the list empty and
// makes a double tap. Finger 1 down at 1.10 while finger 0 still rests finds an entry 0.10 old and
// is not counted.
void InputController::CountTaps(float now) {
    for (const engine::Touch& touch : _input.Touches()) {
        if (touch.Phase == engine::TouchPhase::Ended)
            std::erase_if(_tapTouchesList, [&](const InputTouchData& tap) { return tap.Id == touch.FingerId; });
        if (touch.Phase != engine::TouchPhase::Began)
            continue;
        // A second finger while the first is still down is a two-finger drag, not a second tap.
        if (!_tapTouchesList.empty() && now - _tapTouchesList.back().StartTimestamp < DoubleTapSeconds)
            return;
        _lastTapTimestamp = now;
        _tapTouchesList.push_back({touch.FingerId, now});
        CheckDoubleTap();
    }
}

void InputController::CheckDoubleTap() {
    // The counter returns to zero before the signal goes out, so a third quick tap opens a new
    // pair instead of making a second double tap with the one before.
    if (++_tapsCounter < 2)
        return;
    _tapsCounter = 0;
    OnDoubleTap();
}

void InputController::ForgetOldTaps(float now) {
    // The comparison is strict and runs from the last counted tap: after a tap at 2.00 the count
    // still stands at 2.25 and is cleared at 2.31. Entries expire by the same limit even while the
    // finger stays down, so a long hold does not block later taps.
    if (now - _lastTapTimestamp > DoubleTapSeconds)
        _tapsCounter = 0;
    std::erase_if(_tapTouchesList,
                  [now](const InputTouchData& tap) { return now - tap.StartTimestamp > DoubleTapSeconds; });
}

} // namespace game
