/*
 * Keeps the list of main menu badges in step with the game. Signals trigger checks, each check
 * works out whether a badge is due, and `SetNotification` adds or removes its row. The list
 * belongs to `MainMenuNotificationsData`, and listeners get a pointer to it, not a copy. A seen
 * badge keeps its row, which stops it from showing again; once a check finds it no longer due, the
 * row goes, and the badge can show anew.
 */
#include "screens/badges/MainMenuNotificationsController.h"

#include "core/signals/AchievementSignals.h"
#include "core/signals/EconomySignals.h"
#include "core/signals/MenuSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/Utils.h"
#include "level/GameControllerSettings.h"
#include "progress/PlayerData.h"
#include "screens/badges/Badges.h"
#include "screens/badges/MainMenuNotificationsData.h"
#include "services/achievements/AchievementsController.h"
#include "services/achievements/IAchievementEntity.h"
#include "services/advertising/AdvertisementController.h"

namespace game {

MainMenuNotificationsController::MainMenuNotificationsController(
    const PlayerData& playerData, const GameControllerSettings& settings, engine::SignalBus& signalBus,
    MainMenuNotificationsData& notificationsData, AchievementsController& achievements,
    const AdvertisementController& advertisement, const CoreStateData& coreStateData, AsyncProcessor& asyncProcessor)
    : _playerData(playerData),
      _settings(settings),
      _signalBus(signalBus),
      _badges(notificationsData.NotificationsPrefsDataList),
      _achievements(achievements),
      _advertisement(advertisement),
      _coreStateData(coreStateData),
      _asyncProcessor(asyncProcessor) {
    // Once the vehicle is unlocked the checks pass over it, so its badge is taken down here.
    _subscriptions.Add<SignalCoreBuyVehicle>(
        signalBus, [this](const auto& request) { MarkSeen(VehicleBadge(request.VehicleType)); });
    _subscriptions.Add<SignalCoreUpdateTablets>(signalBus, [this] { OnBalanceChange(); });
    _subscriptions.Add<SignalCoreUpdatePanaceas>(signalBus, [this] { OnBalanceChange(); });
    // Completing an achievement can make a reward wait, and taking one can leave none, so both
    // signals run the same check.
    _subscriptions.Add<SignalCoreAchievementComplete>(signalBus, [this] { CheckAwardAchievements(); });
    _subscriptions.Add<SignalCoreAchievementAward>(signalBus, [this] { CheckAwardAchievements(); });
    _subscriptions.Add<SignalMenuStateChange>(signalBus, [this](const auto& change) {
        if (change.CurrentContextType != BaseUIContextType::MainMenuContext)
            return;
        // The video badge is checked only here, on a change to the main menu.
        CheckRewardedVideo();
        CheckNewAvailableVehicles();
    });
}

void MainMenuNotificationsController::Initialize() {
    _asyncProcessor.StartRoutine(Utils::WaitForFrame([this] {
        CheckNewAvailableVehicles();
        CheckAwardAchievements();
        // The checks publish only when they change something; this makes sure that listeners get
        // the list once even if it is unchanged.
        FireUpdateNotifications();
    }));
}

void MainMenuNotificationsController::OnBalanceChange() {
    // A balance that changes during play is not compared with the prices; the change to the main
    // menu catches up.
    if (_coreStateData.StateType != CoreStateType::Play)
        CheckNewAvailableVehicles();
}

void MainMenuNotificationsController::CheckNewAvailableVehicles() {
    const int tablets = _playerData.TabletsCount();
    const int panaceas = _playerData.PanaceasCount();
    bool hasChanged = false;
    for (const VehicleData& vehicle : _settings.VehiclesDataList) {
        // Vehicles without a price type and unlocked ones are left as they are: no badge is added
        // or removed.
        if (vehicle.PriceType == ResourceType::None || !_playerData.IsVehicleLocked(vehicle.VehicleType))
            continue;
        // `None` is ruled out above, and any type other than `Tablet` is paid from the panaceas.
        const int balance = vehicle.PriceType == ResourceType::Tablet ? tablets : panaceas;
        // `|=` makes the call for every vehicle, where `||` would stop calling after the first
        // change. A balance equal to the price is enough.
        hasChanged |= SetNotification(VehicleBadge(vehicle.VehicleType), balance >= vehicle.Price);
    }
    if (hasChanged)
        FireUpdateNotifications();
}

void MainMenuNotificationsController::CheckRewardedVideo() {
    if (SetNotification(MainMenuNotificationId::RewardedVideo, _advertisement.IsRewardedVideoReady()))
        FireUpdateNotifications();
}

void MainMenuNotificationsController::CheckAwardAchievements() {
    const bool isRewardWaiting =
        std::ranges::any_of(_achievements.GetAchievements(false), &IAchievementEntity::IsTakeReward);
    if (SetNotification(MainMenuNotificationId::AwardAchievement, isRewardWaiting))
        FireUpdateNotifications();
}

bool MainMenuNotificationsController::SetNotification(MainMenuNotificationId id, bool isDue) {
    const auto badge = std::ranges::find(_badges, id, &MainMenuNotificationPrefsData::NotificationId);
    // Nothing changes when a due badge has a row or an undue one has none. The row's `ShowType` is
    // not looked at, so a `Showed` badge is not raised again.
    if (isDue == (badge != _badges.end()))
        return false;
    if (isDue)
        _badges.push_back({id, MainMenuNotificationShowType::Showing});
    else
        _badges.erase(badge);
    return true;
}

void MainMenuNotificationsController::MarkSeen(MainMenuNotificationId id) {
    const auto badge = std::ranges::find(_badges, id, &MainMenuNotificationPrefsData::NotificationId);
    // Only a showing badge can become seen, so a repeated call publishes nothing.
    if (badge == _badges.end() || badge->ShowType != MainMenuNotificationShowType::Showing)
        return;
    badge->ShowType = MainMenuNotificationShowType::Showed;
    FireUpdateNotifications();
}

void MainMenuNotificationsController::FireUpdateNotifications() {
    _signalBus.Publish(SignalMenuUpdateMainMenuNotifications{.NotificationsPrefsList = &_badges});
}

} // namespace game
