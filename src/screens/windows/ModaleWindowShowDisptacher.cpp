/*
 * Listens for purchases, clicks, rewarded videos, achievements and screen changes, and turns each
 * into a request for a window. A handler looks up the product, vehicle or reward, fills a record
 * with localized texts, counts and icons, and passes it to Show. The record's type selects the
 * window, because MainUIModaleContextController subscribes to one signal type per record. The
 * flashers gift alone is delayed, and its conditions are tested when the delay ends. Nothing here
 * changes the player's data or the tutorial step.
 */
#include "screens/windows/ModaleWindowShowDisptacher.h"

#include "core/signals/AchievementSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/ModaleWindowSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "level/GameControllerSettings.h"
#include "level/tutorial/TutorialData.h"
#include "progress/PlayerData.h"
#include "progress/language/KeyName.h"
#include "progress/language/LocalizationManager.h"
#include "screens/SpritesContainerView.h"
#include "services/achievements/AchievementData.h"
#include "services/purchases/PurchaserMobileControllerSettings.h"

namespace game {
namespace {

/// Seconds of real time, in which the screen has settled.
constexpr float GiftDelay = 0.5f;

} // namespace

template <class Record>
void ModaleWindowShowDisptacher::Show(Record record) {
    // A new record type also needs an OpenOn line in MainUIModaleContextController::Construct, or
    // the signal opens no window.
    _signalBus.Publish(SignalMenuShowModaleWindow<Record>{std::move(record)});
}

ModaleWindowShowDisptacher::ModaleWindowShowDisptacher(
    engine::SignalBus& signalBus, const PurchaserMobileControllerSettings& purchaserSettings,
    const SpritesContainerView& sprites, const GameControllerSettings& gameSettings, const PlayerData& playerData,
    const StringExtensions& texts, const LocalizationManager& localization, const CoreStateData& coreStateData,
    const TutorialData& tutorialData, engine::Tweens& tweens, engine::Log& log)
    : _signalBus(signalBus),
      _purchaserSettings(purchaserSettings),
      _sprites(sprites),
      _gameSettings(gameSettings),
      _playerData(playerData),
      _texts(texts),
      _localization(localization),
      _coreStateData(coreStateData),
      _tutorialData(tutorialData),
      _tweens(tweens),
      _log(log) {
    _subscriptions.Add<SignalCorePurchaseSuccessful>(
        signalBus, [this](const auto& signal) { OnPurchaseSuccessful(signal.InappType); });
    _subscriptions.Add<SignalMenuStateChange>(signalBus,
                                              [this](const auto& change) { OfferGiftOn(change.CurrentContextType); });
    _subscriptions.Add<SignalMenuClickFlasherBuyMenu>(signalBus, [this] {
        // The run's flashers button asks for the pause first, which a back key in the same frame takes back.
        if (!_coreStateData.IsRunMoving())
            Show(ShowModaleWindowFlasherBuyData{});
    });
    _subscriptions.Add<SignalMenuClickSettings>(signalBus, [this] { Show(ShowModaleWindowSettingsData{}); });
    _subscriptions.Add<SignalMenuClickProfile>(signalBus, [this] { Show(ShowModaleWindowPlayerProfileData{}); });
    // A click whose signal has IsSelected false opens nothing.
    _subscriptions.Add<SignalMenuClickVehicleItem>(signalBus, [this](const auto& signal) {
        if (signal.IsSelected)
            OnClickVehicleItem(signal.VehicleType);
    });
    // Both tests matter: a video that did not succeed earns nothing, and one watched for another
    // reward type opens no window here.
    _subscriptions.Add<SignalCoreRewardedVideoFinished>(signalBus, [this](const auto& signal) {
        if (signal.IsSuccess && signal.RewardVideoType == RewardVideoType::StoreRewardedVideo)
            FireSignalResourceReward(ResourceType::Tablet, _gameSettings.RewardedVideoAwardTabletsCount);
    });
    // The signal's Achievement is dereferenced at once, so a publisher must set it.
    _subscriptions.Add<SignalCoreAchievementAward>(
        signalBus, [this](const auto& signal) { OnAchievementAward(*signal.Achievement); });
}

void ModaleWindowShowDisptacher::OnPurchaseSuccessful(InappType inappType) {
    // An unknown product is logged and opens no window, since the count to show comes from its
    // entry.
    const InappData* product = _purchaserSettings.FindInapp(inappType);
    if (!product) {
        _log.Error("ModaleWindowShowDisptacher->OnPurchaseSuccessful. Unknown product: {}", inappType);
        return;
    }

    // This depends on the order of InappType: values before pack_panacea_00 count as tablets, and
    // that value and those after it as panaceas. A new tablet pack must therefore be declared
    // before it.
    const bool isTablets = inappType < InappType::pack_panacea_00;
    // The resource's name is localized first and then inserted into the localized description.
    const std::string resourceName = _texts.Localize(isTablets ? "TK_TABLETS_NAME" : "TK_PANACEU_NAME");
    Show(ShowModaleWindowSuccessfulPurchaseData{
        .TextTitle = _texts.Localize("TK_SUCCESSFUL_PURCHASE_NAME"),
        .TextDescription = _texts.Localize("TK_SUCCESSFUL_PURCHASE_DESC", resourceName),
        .Count = product->RewardCount,
        .ResoucreIcon = _sprites.GetResourceIcon(isTablets ? ResourceType::Tablet : ResourceType::Panacea),
    });
}

void ModaleWindowShowDisptacher::OfferGiftOn(BaseUIContextType screen) {
    // Other screens return here without cancelling a call that is already waiting; the screen test
    // inside that call stops it instead.
    if (screen != BaseUIContextType::MainMenuContext && screen != BaseUIContextType::GameOverContext)
        return;

    // The run that ended at the first pathogen has moved the tutorial on by then; a restart has left the screen.
    const auto showGift = [this, screen] {
        // Step and screen are read when the delay ends, not when it is set. The screen is captured
        // by value, so it can be compared with the one current at that moment.
        if (_tutorialData.CurrentStepType != TutorialStepType::FlashersGift ||
            _coreStateData.CurrentUIContext != screen)
            return;
        Show(ShowModaleWindowFlashersGiftData{
            .TextTitle = _texts.Localize("TK_FLASHERS_GIFT_TITLE"),
            .TextDescription = _texts.Localize("TK_FLASHER_DESC"),
            .Count = _gameSettings.FlashersPackAmount,
        });
    };
    // Replace leaves one call waiting. If GameOverContext comes at 0 s and MainMenuContext at 0.2
    // s, the check runs once, at 0.7 s, for the main menu. Unscaled time lets it run even when
    // game time is stopped.
    _giftCall.Replace(_tweens.DelayedCall(GiftDelay, showGift)).SetUnscaled();
}

void ModaleWindowShowDisptacher::OnClickVehicleItem(VehicleType vehicleType) {
    const VehicleData* vehicle = _gameSettings.FindVehicle(vehicleType);
    if (!vehicle) {
        _log.Error("ModaleWindowShowDisptacher->OnClickVehicleItem. Unknown vehicle: {}", vehicleType);
        return;
    }

    // The same window serves locked and unlocked vehicles. One locked at a price of 500 gets the
    // unlock word before its name and the price 500; once unlocked, it gets the name alone and the
    // price 0.
    const bool isLocked = _playerData.IsVehicleLocked(vehicleType);
    const std::string name = _localization.GetVehicleName(vehicleType);
    Show(ShowModaleWindowVehicleBuyData{
        .TextTitle = isLocked ? fmt::format("{} {}", _texts.Localize("TK_UNLOCK_NAME"), name) : name,
        .TextDescription = _texts.Localize(fmt::format("TK_VEHICLE_{}_DESC", KeyName(vehicleType))),
        .VehicleType = vehicleType,
        .PriceType = vehicle->PriceType,
        .Price = isLocked ? vehicle->Price : 0,
    });
}

// Picks the window by which rewards are above zero. Tablets 0 and panaceas 5 show 5 panaceas, 100
// and 0 show 100 tablets, and 100 and 5 show both in one window, tablets first. When both are 0
// the first branch is taken, with panaceas and a count of 0.
void ModaleWindowShowDisptacher::OnAchievementAward(const AchievementData& achievement) {
    if (achievement.tabletsReward <= 0) {
        FireSignalResourceReward(ResourceType::Panacea, achievement.panaceaReward);
    } else if (achievement.panaceaReward <= 0) {
        FireSignalResourceReward(ResourceType::Tablet, achievement.tabletsReward);
    } else {
        Show(ShowModaleWindowResourceRewardData{
            .TextTitle = _texts.Localize("TK_MODALE_WINDOW_RESOURCE_REWARD_BOTH_TITLE"),
            .TextDescription = _texts.Localize("TK_MODALE_WINDOW_RESOURCE_REWARD_TABLETS_DESC"),
            .Count = achievement.tabletsReward,
            .ResoucreIcon = _sprites.GetResourceIcon(ResourceType::Tablet),
            .SecondCount = achievement.panaceaReward,
            .SecondResourceIcon = _sprites.GetResourceIcon(ResourceType::Panacea),
        });
    }
}

// Builds the window for a single resource and leaves the second count and icon unset. Title and
// icon depend on the resource, while the description key is shared, despite the TABLETS in its
// name. A type other than Tablet gets the panacea title.
void ModaleWindowShowDisptacher::FireSignalResourceReward(ResourceType resourceType, int count) {
    const bool isTablets = resourceType == ResourceType::Tablet;
    Show(ShowModaleWindowResourceRewardData{
        .TextTitle = _texts.Localize(isTablets ? "TK_MODALE_WINDOW_RESOURCE_REWARD_TABLETS_TITLE"
                                               : "TK_MODALE_WINDOW_RESOURCE_REWARD_PANACEA_TITLE"),
        .TextDescription = _texts.Localize("TK_MODALE_WINDOW_RESOURCE_REWARD_TABLETS_DESC"),
        .Count = count,
        .ResoucreIcon = _sprites.GetResourceIcon(resourceType),
    });
}

} // namespace game
