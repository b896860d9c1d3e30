#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "screens/BaseUIContext.h"

namespace engine {
class SignalBus;
class Tweens;
struct Device;
} // namespace engine

namespace game {

/// The offer of a revive, with its countdown. It runs on real time, since the game is in slow motion behind it.
class ReanimationUIContext final : public BaseUIContext {
public:
    ReanimationUIContext(engine::SignalBus& signalBus, engine::Tweens& tweens, const engine::Device& device);

    BaseUIContextType ContextType() const override { return BaseUIContextType::Reanimation; }

    /// Pays with tablets.
    void OnClickReanimate();
    void OnClickRewardVideo();
    void OnClickSkip();

    /// Starts a countdown of `time` seconds, over which the background drains and turns from one colour to the other.
    void ActivateTimer(int time, engine::Color normalColor, engine::Color criticalColor);
    /// Lets the countdown go on from `time` seconds.
    void SetTimerTime(int time);
    void SetPaused(bool isPause);
    /// Slides the panel in from the right, or out again.
    void SetActivePanel(bool isActive);

    engine::TextProperty TextTimer{*this, "TextTimer"};
    engine::TextProperty TextReanimatePrice{*this, "TextReanimatePrice"};
    engine::Property<engine::Vec3> PositionReanimationPanel{*this, "PositionReanimationPanel"};
    engine::Property<float> ValueFillPanelBackground{*this, "ValueFillPanelBackground"};
    engine::Property<engine::Color> ColorPanelBackground{*this, "ColorPanelBackground"};
    /// Half while the offer stands, full as it leaves.
    engine::Property<float> AlphaPanelBackgroundFade{*this, "AlphaPanelBackgroundFade"};
    engine::Property<bool> IsShowTabletsButton{*this, "IsShowTabletsButton"};
    engine::Property<bool> IsShowRewardVideoButton{*this, "IsShowRewardVideoButton"};

private:
    void ShowTimeLeft(float seconds);

    engine::SignalBus& _signalBus;
    engine::Tweens& _tweens;
    engine::Vec3 _outPosition;
    engine::Color _criticalColor;
    int _initTime = 1;
    engine::Tween _countdown;
    engine::Tween _activatePanelSequence;
};

} // namespace game
