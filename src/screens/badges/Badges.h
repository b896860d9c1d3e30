/*
 * Turns a vehicle type into its badge id by arithmetic and looks for a showing badge in a list.
 */
#pragma once

#include <algorithm>
#include <span>

#include "progress/vehicles/VehicleType.h"
#include "screens/badges/MainMenuNotificationPrefsData.h"

namespace game {

/// The badge that says that a vehicle can be bought.
constexpr MainMenuNotificationId VehicleBadge(VehicleType vehicleType) {
    // Needs both enumerations in the same order: a vehicle two places after the first gets the id
    // two places after `NewVehicleAmbulance`.
    return static_cast<MainMenuNotificationId>(static_cast<int>(MainMenuNotificationId::NewVehicleAmbulance) +
                                               static_cast<int>(vehicleType));
}

// Compares the far ends, so a vehicle inserted in only one enumeration stops the build.
static_assert(VehicleBadge(VehicleType::CatsMopedAmbulance) == MainMenuNotificationId::NewVehicleCatsMopedAmbulance);

inline bool IsBadgeShowing(std::span<const MainMenuNotificationPrefsData> badges, MainMenuNotificationId id) {
    return std::ranges::any_of(badges, [id](const MainMenuNotificationPrefsData& badge) {
        return badge.NotificationId == id && badge.ShowType == MainMenuNotificationShowType::Showing;
    });
}

} // namespace game
