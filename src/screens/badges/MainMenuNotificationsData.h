#pragma once

#include <vector>

#include "screens/badges/MainMenuNotificationPrefsData.h"

namespace game {

/// The badges of the main menu. Written only by `MainMenuNotificationsController`.
struct MainMenuNotificationsData {
    /// At most one row for each id.
    std::vector<MainMenuNotificationPrefsData> NotificationsPrefsDataList;
};

} // namespace game
