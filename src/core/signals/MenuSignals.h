#pragma once

#include <vector>

#include "core/state/CoreStateType.h"
#include "core/state/GameType.h"
#include "progress/vehicles/VehicleType.h"
#include "screens/BaseUIContextType.h"

namespace game {

struct MainMenuNotificationPrefsData;

/// Asks for a run to start.
struct SignalMenuClickPlay {
    game::GameType GameType{};
    bool IsRestart = false;
};

struct SignalMenuClickRestart {};
struct SignalMenuClickMainMenu {};
struct SignalMenuClickReanimateSkip {};

/// The patient tablet was dismissed, and is leaving the screen.
struct SignalMenuPatientTabletDismiss {};

/// The patient tablet was dismissed and has left the screen.
struct SignalMenuPatientTabletDeactivate {
    /// The core state in which it was dismissed.
    game::CoreStateType CoreStateType{};
};

/// One of the main menu's level arrows.
struct SignalMenuClickChangeLevel {
    bool IsNext = false;
};

/// Another screen is shown.
struct SignalMenuStateChange {
    BaseUIContextType CurrentContextType{};
    BaseUIContextType LastContextType{};
};

struct SignalMenuClickStore {};
struct SignalMenuClickStoreTablets {};
struct SignalMenuClickStorePanaceas {};
struct SignalMenuClickVehicleMenu {};
struct SignalMenuClickSettings {};
struct SignalMenuClickProfile {};
struct SignalMenuClickAchievements {};

/// A vehicle of the garage was clicked.
struct SignalMenuClickVehicleItem {
    game::VehicleType VehicleType{};
    /// It is the vehicle in the centre.
    bool IsSelected = false;
};

/// The garage has centred a vehicle, owned or not.
struct SignalMenuVehicleItemChange {
    game::VehicleType VehicleType{};
};

/// A badge changed. The list is the publisher's own.
struct SignalMenuUpdateMainMenuNotifications {
    const std::vector<MainMenuNotificationPrefsData>* NotificationsPrefsList = nullptr;
};

/// Asks for the window that sells flashers.
struct SignalMenuClickFlasherBuyMenu {};

/// The plus or minus button of that window.
struct SignalMenuClickChangeFlashers {
    bool IsIncrease = false;
};

/// The buy button of that window.
struct SignalMenuClickFlashersBuy {};

/// The tutorial's gift of flashers was taken.
struct SignalMenuClickGetGiftFlashers {};

} // namespace game
