/*
 * Copies player progress and game settings into the main menu's context. The constructor
 * subscribes to signals and Initialize fills in the first values; after that each signal refreshes
 * only the fields it affects, through the small Show methods. These read the current data afresh
 * instead of keeping a copy, so the data has to be up to date before its signal is published. The
 * level's name is kept apart from the other level fields because it depends on the language as
 * well as on the level.
 */
#include "screens/menu/MainMenuUIContextController.h"

#include <algorithm>

#include "core/signals/EconomySignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/utils/Utils.h"
#include "level/GameControllerSettings.h"
#include "progress/PlayerData.h"
#include "progress/levels/PlayerLevelsData.h"
#include "screens/SpritesContainerView.h"
#include "screens/badges/Badges.h"
#include "screens/menu/MainMenuUIContext.h"

namespace game {
namespace {

// Both numbers are formatted separately, so a large total gets the same treatment as a large
// count.
std::string OutOf(std::size_t count, std::size_t total) {
    return Utils::SweetMoney(static_cast<int>(count)) + "/" + Utils::SweetMoney(static_cast<int>(total));
}

} // namespace

MainMenuUIContextController::MainMenuUIContextController(MainMenuUIContext& context, engine::SignalBus& signalBus,
                                                         const SpritesContainerView& sprites,
                                                         const PlayerData& playerData,
                                                         const PlayerLevelsData& levelsData,
                                                         const GameControllerSettings& settings)
    : _context(context), _sprites(sprites), _playerData(playerData), _levelsData(levelsData), _settings(settings) {
    _subscriptions.Add<SignalMenuVehicleItemChange>(signalBus, [this](const auto& change) {
        ShowVehicle(change.VehicleType, _playerData.IsVehicleLocked(change.VehicleType));
    });
    _subscriptions.Add<SignalMenuStateChange>(signalBus, [this](const auto& change) { OnMenuStateChange(change); });
    _subscriptions.Add<SignalCoreChangeLanguage>(signalBus, [this] { ShowLevelName(); });
    // The lock state is given directly as false, but the count is read from the wallet list, which
    // therefore has to hold the purchase by the time this signal arrives.
    _subscriptions.Add<SignalCoreBuyVehicleSuccess>(signalBus, [this](const auto& purchase) {
        ShowVehicle(purchase.VehicleType, false);
        ShowVehiclesCount();
    });
    _subscriptions.Add<SignalMenuUpdateMainMenuNotifications>(
        signalBus, [this](const auto& update) { ShowBadges(*update.NotificationsPrefsList); });
    // Both halves of the level card are needed here, since a new level changes the name as well as
    // the numbers.
    _subscriptions.Add<SignalCoreChangeLevel>(signalBus, [this] {
        ShowLevelFields();
        ShowLevelName();
    });
}

void MainMenuUIContextController::Initialize() {
    ShowLevelFields();
    ShowVehicle(_playerData.CurrentVehicleType(), false);
    ShowVehiclesCount();
}

// Leaving the garage for the main menu puts the current vehicle back on the button, replacing the
// one that was last centred.
void MainMenuUIContextController::OnMenuStateChange(const SignalMenuStateChange& change) {
    // The cloud may have brought more vehicles meanwhile.
    ShowVehiclesCount();
    // The store leads back to the garage, where the same vehicle is still centred.
    if (change.LastContextType == BaseUIContextType::VehicleMenuContext &&
        change.CurrentContextType != BaseUIContextType::Store)
        ShowVehicle(_playerData.CurrentVehicleType(), false);
}

// LevelId is a zero-based index and must be valid in the settings list. With LevelId 4 and 30
// levels in the settings the progress reads 5 out of 30. The next button is limited by the
// player's list instead: if that holds 5 levels, 4 + 1 < 5 is false and the button is hidden.
void MainMenuUIContextController::ShowLevelFields() {
    const int index = _levelsData.LevelId;
    const LevelData& level = _settings.LevelsDataList[index];
    _context.IsShowPrevLevelButton.Set(index > 0);
    _context.IsShowNextLevelButton.Set(index + 1 < std::ssize(_levelsData.LevelsDataList));
    _context.TextLevelsCountProgress.Set(OutOf(index + 1, _settings.LevelsDataList.size()));
    _context.TextLevelCompleteTabletsRewardCount.Set(Utils::SweetMoney(level.LevelCompleteTabletsCount));
    _context.SpriteLevelIcon.Set(_sprites.GetDiseaseIcon(level.DiseaseType));
}

// The last level is judged by the settings list, not by the player's. With 30 levels only index 29
// counts as the maximum.
void MainMenuUIContextController::ShowLevelName() {
    const int index = _levelsData.LevelId;
    _context.SetLevelName(_settings.LevelsDataList[index].DiseaseType,
                          index + 1 == std::ssize(_settings.LevelsDataList));
}

void MainMenuUIContextController::ShowVehicle(VehicleType vehicleType, bool isLocked) {
    _context.SetVehicleIcon(_sprites.GetVehicleMiniIcon(vehicleType), isLocked);
}

void MainMenuUIContextController::ShowVehiclesCount() {
    _context.TextVehiclesCountProgress.Set(
        OutOf(_playerData.VehiclesWalletList().size(), _settings.VehiclesDataList.size()));
}

// Vehicles are taken from the settings, so those the player does not own are checked for a badge
// too.
void MainMenuUIContextController::ShowBadges(const std::vector<MainMenuNotificationPrefsData>& badges) {
    _context.IsShowNewVehicleNotification.Set(
        std::ranges::any_of(_settings.VehiclesDataList, [&](const VehicleData& vehicle) {
            return IsBadgeShowing(badges, VehicleBadge(vehicle.VehicleType));
        }));
    _context.IsShowRewardedVideoNotification.Set(IsBadgeShowing(badges, MainMenuNotificationId::RewardedVideo));
}

} // namespace game
