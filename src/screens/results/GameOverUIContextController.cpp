#include "screens/results/GameOverUIContextController.h"

#include "core/signals/RunSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/tween/Tweens.h"
#include "level/GameCountersData.h"
#include "progress/PlayerData.h"
#include "screens/results/GameOverUIContext.h"
#include "services/advertising/AdvertisementController.h"

namespace game {
namespace {

// Seconds. The tablets leave the video button a moment before they arrive in the total.
constexpr float CountSeconds = 1;
constexpr float CountDownDelay = 0.8f;
constexpr float CountUpDelay = 1;

std::string GetAddCountText(int count) {
    return "+" + std::to_string(count);
}

} // namespace

GameOverUIContextController::GameOverUIContextController(GameOverUIContext& context, engine::SignalBus& signalBus,
                                                         const GameCountersData& counters, const PlayerData& playerData,
                                                         const AdvertisementController& advertisement,
                                                         const CoreStateData& coreStateData, engine::Tweens& tweens)
    : _context(context),
      _counters(counters),
      _playerData(playerData),
      _advertisement(advertisement),
      _coreStateData(coreStateData),
      _tweens(tweens) {
    _subscriptions.Add<SignalCoreReanimationFinish>(signalBus, [this] { ShowResults(); });
    _subscriptions.Add<SignalCoreRewardedVideoFinished>(signalBus,
                                                        [this](const auto& video) { OnVideoFinished(video); });
}

void GameOverUIContextController::ShowResults() {
    _context.TextTabletsCount.Set(GetAddCountText(_counters.CurrentTabletsCount));
    _context.TextExtraScoreCount.Set(std::to_string(_counters.ExtraScore));
    _context.TextDistanceCount.Set(std::to_string(_counters.CurrentMoveScore));
    _context.TextScoreCount.Set(std::to_string(_counters.CurrentScore));
    _context.TextBestScore.Set(std::to_string(_playerData.BestScore()));
    _context.IsShowNewRecord.Set(_coreStateData.IsNewRecord);
    _context.TextSpinsCount.Set(std::to_string(_counters.SpinsScoreCount));
    _context.TextLongAirCount.Set(std::to_string(_counters.LongAirScoreCount));

    const bool isOffered = CanOfferDoubling();
    _context.IsShowRewardedVideo.Set(isOffered);
    _context.IsRewardedVideoInteractable.Set(isOffered);
    _context.TextRewardedVideoTabletsCount.Set(GetAddCountText(_counters.CurrentTabletsCount));
}

void GameOverUIContextController::OnVideoFinished(const SignalCoreRewardedVideoFinished& video) {
    if (!video.IsSuccess) {
        _context.IsShowRewardedVideo.Set(CanOfferDoubling());
    } else if (video.RewardVideoType == RewardVideoType::GameOverDoubleTablets) {
        const int tablets = _counters.CurrentTabletsCount;
        _context.IsRewardedVideoInteractable.Set(false);
        Count(_context.TextRewardedVideoTabletsCount, tablets, 0, CountDownDelay);
        Count(_context.TextTabletsCount, tablets, 2 * tablets, CountUpDelay);
    }
}

bool GameOverUIContextController::CanOfferDoubling() const {
    return _counters.CurrentTabletsCount > 0 && _advertisement.IsRewardedVideoReady();
}

void GameOverUIContextController::Count(engine::TextProperty& text, int from, int to, float delay) {
    _tweens.FromTo(from, to, CountSeconds, [&text](int count) { text.Set(GetAddCountText(count)); })
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay);
}

} // namespace game
