/*
 * Runs a countdown from Show through repeated Advance calls until time runs out or the player
 * dismisses it; both ends go through Finish.
 */
#include "platform/desktop/panels/VideoPanel.h"

#include <cmath>
#include <utility>

namespace platform {

void VideoPanel::Show(float seconds, Advertising::FinishCallback onFinished) {
    _onFinished = std::move(onFinished);
    _duration = seconds;
    _elapsed = 0;
    IsShow.Set(true);
    // Replaces the previous video's progress and countdown at once. A duration of 0 finishes right
    // here.
    Advance(0);
}

void VideoPanel::Advance(float seconds) {
    if (!IsShow.Get())
        return;
    _elapsed += seconds;
    if (_elapsed >= _duration) {
        Finish(ShowResult::Finished);
        return;
    }
    _progress.Set(_elapsed / _duration);
    // Rounded up, so 4.2 seconds left read 5 and the countdown never shows 0.
    _secondsLeft.Set(std::to_string(static_cast<int>(std::ceil(_duration - _elapsed))));
}

void VideoPanel::Finish(ShowResult result) {
    IsShow.Set(false);
    // Emptied before the call, so the callback may show another video.
    if (_onFinished)
        std::exchange(_onFinished, {})(result);
}

} // namespace platform
