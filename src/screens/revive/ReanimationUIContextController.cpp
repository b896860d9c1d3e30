#include "screens/revive/ReanimationUIContextController.h"

#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/utils/Utils.h"
#include "engine/base/Clock.h"
#include "engine/container/Container.h"
#include "engine/data/Fields.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "level/GameControllerSettings.h"
#include "progress/PlayerData.h"
#include "screens/revive/ReanimationUIContext.h"
#include "services/advertising/AdvertisementController.h"

namespace game {
namespace {

// Seconds; the first two are times within each second of the countdown.
constexpr float FlatTime = 0.7f;
constexpr float BeatTime = 1;
constexpr float FallDuration = 0.1f;
constexpr float RiseDuration = 0.2f;

} // namespace

void ReanimationUIContextController::Load(engine::Fields& fields) {
    fields.Require("PulseLine", _pulseLineRenderer);
    fields.Require("NormalColor", _normalColor);
    fields.Require("CriticalColor", _criticalColor);
}

void ReanimationUIContextController::Construct(engine::Container& container) {
    container.Inject(_context, _signalBus, _gameSettings, _playerData, _advertisementController, _tweens, _clock);
    _pulseLine.emplace(*_pulseLineRenderer, *_tweens);
    _subscriptions.Add<SignalCoreGameOverPrepare>(*_signalBus, [this] { OnGameOverPrepare(); });
    _subscriptions.Add<SignalMenuClickReanimateSkip>(*_signalBus, [this] { OnReanimateSkip(); });
    _subscriptions.Add<SignalCoreReanimate>(*_signalBus, [this] { _lifeDisplayPulseSequence.Kill(); });
    _subscriptions.Add<SignalMenuClickRewardVideo>(*_signalBus, [this](const auto& video) {
        if (video.RewardVideoType == RewardVideoType::Reanimation)
            SetPaused(true);
    });
    _subscriptions.Add<SignalCoreRewardedVideoFinished>(*_signalBus, [this](const auto& video) {
        if (video.RewardVideoType == RewardVideoType::Reanimation)
            OnRewardedVideoFinish(video.IsSuccess);
    });
}

void ReanimationUIContextController::OnGameOverPrepare() {
    if (!_playerData->IsShowReanimation())
        return;
    const int time = _gameSettings->GameOverReanimationDelay;
    const int price = _playerData->CurrentReanimationTabletsPrice();
    _finishReanimationTimestamp = _clock->UnscaledTime() + static_cast<float>(time);
    _context->IsShowTabletsButton.Set(_playerData->IsEnoughTablets(price));
    _context->IsShowRewardVideoButton.Set(_advertisementController->IsRewardedVideoReady());
    _context->TextReanimatePrice.Set(Utils::SweetMoney(price));
    _context->SetActivePanel(true);
    _context->ActivateTimer(time, _normalColor, _criticalColor);
    _pulseLine->Set(_pulseLine->Authored());
    StartLifePulseSequence(time).OnComplete([this] { _context->SetActivePanel(false); });
}

void ReanimationUIContextController::OnReanimateSkip() {
    const int skipped = _gameSettings->GameOverReanimationDelay / 2;
    const float left = _finishReanimationTimestamp - _clock->UnscaledTime() - static_cast<float>(skipped);
    if (left <= 0)
        return;
    const int time = std::max(static_cast<int>(left), 1);
    _context->SetTimerTime(time);
    StartLifePulseSequence(time);
}

void ReanimationUIContextController::OnRewardedVideoFinish(bool isSuccess) {
    if (isSuccess)
        _signalBus->Publish(SignalCoreReanimate{.PriceType = ReanimationPriceType::RewardedVideo});
    else
        SetPaused(false);
}

void ReanimationUIContextController::SetPaused(bool isPause) {
    _context->SetPaused(isPause);
    if (isPause)
        _lifeDisplayPulseSequence.Pause();
    else
        _lifeDisplayPulseSequence.Play();
}

engine::Tween ReanimationUIContextController::StartLifePulseSequence(int time) {
    const auto beats = static_cast<float>(time);
    _currentPointsDecreaseFactor = beats / static_cast<float>(_gameSettings->GameOverReanimationDelay);
    return _lifeDisplayPulseSequence.Replace(_tweens->Sequence())
        .InsertCallback(
            FlatTime,
            [this] {
                _pulseLine->MoveTo(_pulseLine->Scaled(0), FallDuration).SetEase(engine::Ease::Linear).SetUnscaled();
            })
        .InsertCallback(BeatTime, [this, beats] { Beat(1 / beats); })
        .SetLoops(time)
        .SetUnscaled();
}

void ReanimationUIContextController::Beat(float decrease) {
    _pulseLine->MoveTo(_pulseLine->Scaled(_currentPointsDecreaseFactor), RiseDuration)
        .SetEase(engine::Ease::InExpo)
        .SetUnscaled();
    _currentPointsDecreaseFactor = engine::Clamp01(_currentPointsDecreaseFactor - decrease);
}

} // namespace game
