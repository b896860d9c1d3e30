#pragma once

#include "platform/Advertising.h"
#include "platform/desktop/panels/Panel.h"

namespace platform {

/// An animated card with a countdown, which stands in for a video.
class VideoPanel final : public Panel {
public:
    /// Not while it shows. Calls back once, as it closes.
    void Show(float seconds, Advertising::FinishCallback onFinished);
    void Advance(float seconds);
    void Dismiss() override { Finish(ShowResult::Skipped); }

private:
    void Finish(ShowResult result);

    Advertising::FinishCallback _onFinished;
    float _duration = 0;
    float _elapsed = 0;
    engine::Property<float> _progress{*this, "Progress"};
    engine::TextProperty _secondsLeft{*this, "TextSecondsLeft"};
};

} // namespace platform
