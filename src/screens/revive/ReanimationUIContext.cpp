#include "screens/revive/ReanimationUIContext.h"

#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/ServiceSignals.h"
#include "engine/base/Device.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace game {

using engine::Ease;

namespace {

constexpr float SlideDuration = 0.5f;
constexpr float ShownFadeAlpha = 0.5f;

} // namespace

ReanimationUIContext::ReanimationUIContext(engine::SignalBus& signalBus, engine::Tweens& tweens,
                                           const engine::Device& device)
    : _signalBus(signalBus), _tweens(tweens), _outPosition(device.ScreenSize.x, 0, 0) {
    AddCommand("OnClickReanimate", &ReanimationUIContext::OnClickReanimate);
    AddCommand("OnClickRewardVideo", &ReanimationUIContext::OnClickRewardVideo);
    AddCommand("OnClickSkip", &ReanimationUIContext::OnClickSkip);
}

void ReanimationUIContext::OnClickReanimate() {
    _signalBus.Publish(SignalCoreReanimate{.PriceType = ReanimationPriceType::Tablets});
}

void ReanimationUIContext::OnClickRewardVideo() {
    _signalBus.Publish(SignalMenuClickRewardVideo{.RewardVideoType = RewardVideoType::Reanimation});
}

void ReanimationUIContext::OnClickSkip() {
    _signalBus.Publish<SignalMenuClickReanimateSkip>();
}

void ReanimationUIContext::ActivateTimer(int time, engine::Color normalColor, engine::Color criticalColor) {
    _criticalColor = criticalColor;
    _initTime = std::max(time, 1);
    ColorPanelBackground.Set(normalColor);
    SetTimerTime(time);
}

void ReanimationUIContext::SetTimerTime(int time) {
    const auto seconds = static_cast<float>(time);
    ShowTimeLeft(seconds);
    _countdown.Replace(_tweens.Sequence())
        .Append(_tweens.FromTo(seconds, 0, seconds, [this](float left) { ShowTimeLeft(left); }).SetEase(Ease::Linear))
        .Join(_tweens.To(ColorPanelBackground, _criticalColor, seconds).SetEase(Ease::Linear))
        .SetUnscaled();
}

void ReanimationUIContext::ShowTimeLeft(float seconds) {
    // Rounded up, so that 0 shows only when the time is over.
    TextTimer.Set(std::to_string(static_cast<int>(std::ceil(seconds))));
    ValueFillPanelBackground.Set(seconds / static_cast<float>(_initTime));
}

void ReanimationUIContext::SetPaused(bool isPause) {
    if (isPause)
        _countdown.Pause();
    else
        _countdown.Play();
}

void ReanimationUIContext::SetActivePanel(bool isActive) {
    if (isActive) {
        PositionReanimationPanel.Set(_outPosition);
        AlphaPanelBackgroundFade.Set(0);
    }
    const engine::Vec3 position = isActive ? engine::Vec3(0) : _outPosition;
    _activatePanelSequence.Replace(_tweens.Sequence())
        .Append(_tweens.To(PositionReanimationPanel, position, SlideDuration).SetEase(Ease::Linear))
        .Join(_tweens.To(AlphaPanelBackgroundFade, isActive ? ShownFadeAlpha : 1, SlideDuration).SetEase(Ease::Linear))
        .SetUnscaled();
}

} // namespace game
