/*
 * Translates purchases, vehicle and flasher deals, achievements and rewarded videos into analytics
 * events. A handler fills in what its signal lacks from the settings or the run counters, picks
 * the currency and hands the result to the reporter. The handlers store nothing and read the
 * counters at the moment of the call.
 */
#include "services/analytics/EconomyAnalytics.h"

#include "core/signals/EconomySignals.h"
#include "core/signals/ServiceSignals.h"
#include "engine/base/Format.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "services/achievements/AchievementData.h"
#include "services/purchases/PurchaserMobileControllerSettings.h"

namespace game {

using Currency = AnalyticsResoucesCurrency;

void EconomyAnalytics::OnPurchaseSuccessful(const SignalCorePurchaseSuccessful& signal) const {
    const InappData* pack = _purchaserSettings.FindInapp(signal.InappType);
    // Price and reward come from the settings, so a pack that is not listed there is reported
    // neither as a purchase nor as a source.
    if (!pack)
        return;
    // The choice has two outcomes: whatever is not Tablet counts as panacea, here and in the
    // source below. A third reward type would need its own case in both.
    const bool isTablets = pack->RewardResourceType == ResourceType::Tablet;
    CEAnalyticsBusiness event;
    event.cartType = "shop";
    event.itemType = isTablets ? AnalyticsBusinesItemType::tablet : AnalyticsBusinesItemType::panacea;
    event.itemId = fmt::format("{}", pack->InappType);
    event.amount = pack->RubPrice;
    event.AndroidReceipt = signal.Receipt;
    _reporter.Send(event);
    // The purchase is also a currency flow: a pack of 100 tablets sends its price in the event
    // above and 100 tablets here, under the same item id.
    _reporter.Source({pack->RewardCount, isTablets ? Currency::tablet : Currency::panacea}, event.itemId,
                     AnalyticsItemType::purchaseInGame);
}

void EconomyAnalytics::OnBuyVehicleSuccess(const SignalCoreBuyVehicleSuccess& signal) const {
    const std::string name = fmt::format("{}", signal.VehicleType);
    _reporter.Design(AnalyticsEventName::BuyVehicle_v1, name);
    // A vehicle without a price type is still counted by the design event, but no currency left
    // the player, so there is no sink.
    if (signal.PriceType == ResourceType::None)
        return;
    const bool isTablets = signal.PriceType == ResourceType::Tablet;
    _reporter.Sink({signal.Price, isTablets ? Currency::tablet : Currency::panacea}, name, AnalyticsItemType::vehicle);
}

void EconomyAnalytics::OnFlasherBuy(const SignalCoreFlasherBuy& signal) const {
    // One deal makes two flows under one id: 3 flashers for 50 tablets are a sink of 50 tablets
    // and a source of 3 flashers.
    _reporter.Sink({signal.FlashersPacksPrice, Currency::tablet}, "flashersPack", AnalyticsItemType::flasherShop);
    _reporter.Source({signal.FlashersPacksAmount, Currency::flasher}, "flashersPack", AnalyticsItemType::flasherShop);
}

void EconomyAnalytics::OnAchievementAward(const AchievementData& achievement) const {
    constexpr auto award = AnalyticsItemType::awardAchievement;
    _reporter.SourceIfAny({achievement.tabletsReward, Currency::tablet}, achievement.eventName, award);
    _reporter.SourceIfAny({achievement.panaceaReward, Currency::panacea}, achievement.eventName, award);
}

void EconomyAnalytics::OnRewardedVideoFinished(const SignalCoreRewardedVideoFinished& signal) const {
    _reporter.Design(AnalyticsEventName::Advertisement_v1,
                     fmt::format("rewardedVideoFinish{}", signal.IsSuccess ? "Success" : "Fail"),
                     fmt::format("{}", signal.RewardVideoType));
    // Failed videos are counted by the design event above, but only a finished one earns anything.
    if (!signal.IsSuccess)
        return;
    constexpr auto video = AnalyticsItemType::rewardedVideo;
    // The source is the current count, not twice it: with 40 tablets it reports the 40 added by
    // doubling, as RunAnalytics::OnGameOver reports the count itself. Other video types send the
    // design event only.
    if (signal.RewardVideoType == RewardVideoType::GameOverDoubleTablets)
        _reporter.Source({_countersData.CurrentTabletsCount, Currency::tablet}, "doubleTabletsRewardedVideoPack",
                         video);
    else if (signal.RewardVideoType == RewardVideoType::StoreRewardedVideo)
        _reporter.Source({_gameSettings.RewardedVideoAwardTabletsCount, Currency::tablet}, "shopRewardedVideoPack",
                         video);
}

} // namespace game
