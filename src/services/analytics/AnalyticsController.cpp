/*
 * Subscribes to game signals and reports them as analytics events. Signals about runs and money go
 * to `_runs` and `_economy`, while those that need no further figures go straight to `_reporter`.
 * All three report through the one reporter, which is built on the custom-event hook. Nothing is
 * heard before `Initialize`, and `Dispose` ends the subscriptions.
 */
#include "services/analytics/AnalyticsController.h"

#include "core/signals/AchievementSignals.h"
#include "core/signals/EconomySignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/PlayServicesSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/signals/TutorialSignals.h"
#include "engine/base/Format.h"

namespace game {

using enum AnalyticsEventName;

// `_reporter` must stay declared before `_runs` and `_economy` in the class: members are built in
// the order of declaration, whatever the order of this list, and both are handed the reporter.
AnalyticsController::AnalyticsController(engine::SignalBus& signalBus,
                                         const PurchaserMobileControllerSettings& purchaserSettings,
                                         const GameControllerSettings& gameSettings, const PlayerData& playerData,
                                         const PlayerLevelsData& levelsData, const GameCountersData& countersData,
                                         const CoreStateData& coreStateData, CustomEventDelegate& hook,
                                         platform::TypedAnalytics& typedAnalytics)
    : _signalBus(signalBus),
      _reporter(hook),
      _runs(_reporter, gameSettings, playerData, levelsData, countersData, coreStateData),
      _economy(_reporter, purchaserSettings, gameSettings, countersData) {
    // Done in the constructor, so the service is started before `Initialize` subscribes the first
    // handler that could report something.
    typedAnalytics.Initialize();
}

void AnalyticsController::Initialize() {
    WatchRuns();
    WatchEconomy();
    WatchClicks();
}

void AnalyticsController::WatchRuns() {
    On<SignalCoreGameStart>([this](const auto& signal) { _runs.OnGameStart(signal.GameType); });
    On<SignalCoreLevelComplete>([this](const auto& signal) { _runs.OnLevelComplete(signal.IsFinal); });
    On<SignalCoreReanimate>([this](const auto& signal) { _runs.OnReanimate(signal.PriceType); });
    On<SignalCoreReanimationFinish>([this] { _runs.OnReanimationFinish(); });
    On<SignalCoreGameOver>([this] { _runs.OnGameOver(); });
    // The best score and the tutorial steps below come complete with their signals, so they bypass
    // `_runs`.
    On<SignalCoreBestScore>(
        [this](const auto& signal) { _reporter.Design(Leaderboard_v1, "newBestScore", signal.BestScore); });
    On<SignalCoreGoToTutorialStep>([this](const auto& signal) {
        const TutorialStepType step = signal.TutorialStepType;
        // Number and name are joined into one text: a step with the value 2 is reported as `2_`
        // followed by its name. Renumbering or renaming the steps therefore changes what is
        // reported.
        _reporter.Design(Tutorial_v1, fmt::format("{}_{}", static_cast<int>(step), step));
    });
}

void AnalyticsController::WatchEconomy() {
    On<SignalCorePurchaseSuccessful>([this](const auto& signal) { _economy.OnPurchaseSuccessful(signal); });
    On<SignalCoreBuyVehicleSuccess>([this](const auto& signal) { _economy.OnBuyVehicleSuccess(signal); });
    On<SignalCoreFlasherBuy>([this](const auto& signal) { _economy.OnFlasherBuy(signal); });
    // Whoever publishes this signal must set `Achievement`, since it is dereferenced here.
    On<SignalCoreAchievementAward>([this](const auto& signal) { _economy.OnAchievementAward(*signal.Achievement); });
    // This signal also arrives for videos that failed, so the whole signal is passed on and the
    // receiver can tell the two outcomes apart.
    On<SignalCoreRewardedVideoFinished>([this](const auto& signal) { _economy.OnRewardedVideoFinished(signal); });
}

void AnalyticsController::WatchClicks() {
    On<SignalMenuClickOpenSocialNetworkGroup>([this](const auto& signal) {
        // The network type is joined to `open` in one text, whereas the item clicks below pass
        // their type as a separate argument.
        _reporter.Design(OpenSocialNetworkGroup_v1, fmt::format("open{}", signal.NetworkType));
    });
    On<SignalMenuClickVehicleItem>([this](const auto& signal) {
        _reporter.Design(UserCuriosity_v1, "clickVehicleItem", fmt::format("{}", signal.VehicleType));
    });
    On<SignalCoreClickRateUs>([this](const auto& signal) {
        _reporter.Design(UserCuriosity_v1, "clickRateUs", fmt::format("{}", signal.State));
    });
    On<SignalMenuClickInappItem>([this](const auto& signal) {
        // Filed under `Advertisement_v1`, apart from the vehicle and rating clicks, which share
        // `UserCuriosity_v1`.
        _reporter.Design(Advertisement_v1, "clickInappItem", fmt::format("{}", signal.InappType));
    });
    On<SignalMenuClickReanimateSkip>([this] { _reporter.Design(Reanimation_v1, "reanimateSkip"); });
    On<SignalMenuClickShowLeaderboards>([this] { _reporter.Design(Leaderboard_v1, "showLeaderboard"); });
}

} // namespace game
