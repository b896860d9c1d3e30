/*
 * Turns the time of a play head into a loop and a fraction, has the derived class show it, and
 * runs the callbacks. Advance and Complete open a Move and go through PlayTo, while a sequence
 * calls Seek on its parts with the Move it was given. Rewind, End and a new Move raise the move
 * count, which tells a Seek in progress to stop after a callback.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <utility>

namespace engine {

void TweenNode::Advance(double seconds) {
    _time += seconds * TimeScale;
    if (_time >= Delay - Tolerance)
        PlayTo(_time - Delay);
}

void TweenNode::Complete() {
    if (Loops >= 0 && !_isComplete)
        PlayTo(Duration());
}

void TweenNode::PlayTo(double time) {
    const Move move(*this);
    Seek(time, move);
    // Seek leaves this to its caller, so parts that complete inside a sequence stay alive and can
    // be rewound.
    if (_isComplete && IsAutoKill && !move.IsOver())
        Kill();
}

void TweenNode::Rewind() {
    ++_moveCount;
    _time = 0;
    _loop = 0;
    _isComplete = false;
    // Nothing is written back if nothing was shown since the last rewind. _isBegun stays set, so a
    // replay keeps the first start values and skips OnStart.
    if (!std::exchange(_isAtStart, true) && !_isKilled)
        ShowStart();
}

void TweenNode::End(bool isNotifying) {
    if (std::exchange(_isKilled, true))
        return;
    ++_moveCount;
    EndParts(isNotifying);
    if (OnKill && isNotifying)
        OnKill();
}

void TweenNode::Seek(double time, const Move& move) {
    if (!std::exchange(_isBegun, true)) {
        Begin();
        if (!Notify(OnStart, move))
            return;
    }
    _isAtStart = false;

    const bool isAtEnd = _loopDuration <= 0 || (Loops >= 0 && time >= Duration() - Tolerance);
    // With three loops of 2 seconds, time 5 is loop 2 at fraction 0.5. Time 6 is loop 2 at
    // fraction 1, where the division would give a fourth loop.
    const int loop = isAtEnd ? std::max(Loops - 1, 0) : static_cast<int>((time + Tolerance) / _loopDuration);
    if (!FinishLoopsBefore(loop, move))
        return;
    Show(Directed(isAtEnd ? 1 : time / _loopDuration - loop), move);
    if (!Notify(OnUpdate, move))
        return;

    const bool wasComplete = std::exchange(_isComplete, isAtEnd);
    if (isAtEnd && !wasComplete && Notify(OnStepComplete, move))
        Notify(OnComplete, move);
}

bool TweenNode::FinishLoopsBefore(int loop, const Move& move) {
    // A long frame may jump several loops; each still shows its end and runs its callback.
    while (_loop < loop) {
        Show(Directed(1), move);
        if (!Notify(OnStepComplete, move))
            return false;
        ++_loop;
        if (LoopType == LoopType::Restart)
            ShowStart();
    }
    _loop = loop;
    return true;
}

bool TweenNode::Notify(const Tween::Callback& callback, const Move& move) {
    const auto isGoing = [&] { return !_isKilled && !move.IsOver(); };
    if (callback && isGoing())
        Tween::Callback{callback}(); // A copy, since it may replace itself.
    return isGoing();
}

float TweenNode::Directed(double fraction) const {
    const bool isBackwards = LoopType == LoopType::Yoyo && _loop % 2 == 1;
    return static_cast<float>(std::clamp(isBackwards ? 1 - fraction : fraction, 0.0, 1.0));
}

} // namespace engine
