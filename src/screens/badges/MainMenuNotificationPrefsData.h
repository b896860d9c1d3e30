#pragma once

#include "screens/badges/MainMenuNotificationId.h"
#include "screens/badges/MainMenuNotificationShowType.h"

namespace game {

/// One badge of the main menu.
struct MainMenuNotificationPrefsData {
    MainMenuNotificationId NotificationId = MainMenuNotificationId::None;
    MainMenuNotificationShowType ShowType = MainMenuNotificationShowType::None;
};

} // namespace game
