#pragma once

#include "progress/ResourceType.h"
#include "progress/vehicles/VehicleBuyFailType.h"
#include "progress/vehicles/VehicleType.h"
#include "world/items/ItemType.h"

namespace game {

/// The tablets balance to show.
struct SignalCoreUpdateTablets {
    int Count = 0;
};

/// The panaceas balance to show.
struct SignalCoreUpdatePanaceas {
    int Count = 0;
};

/// The flashers balance to show; also published with 0 when a double tap finds none left.
struct SignalCoreUpdateFlashers {
    int Count = 0;
};

/// An endless run passed the stored best score.
struct SignalCoreBestScore {
    int BestScore = 0;
    int LastBestScore = 0;
};

/// The player wants to buy a vehicle. Answered by one of the next two signals, unless it is already owned.
struct SignalCoreBuyVehicle {
    game::VehicleType VehicleType{};
};

struct SignalCoreBuyVehicleSuccess {
    game::VehicleType VehicleType{};
    int Price = 0;
    ResourceType PriceType{};
};

struct SignalCoreVehicleBuyFail {
    game::VehicleBuyFailType VehicleBuyFailType{};
    int VehiclePrice = 0;
    /// The price less the balance.
    int NotEnoughCount = 0;
};

/// Flashers are bought; the publisher has checked that the tablets suffice.
struct SignalCoreFlasherBuy {
    int FlashersPackCount = 0;
    /// Flashers in all the packs together.
    int FlashersPacksAmount = 0;
    /// Tablets for all the packs together.
    int FlashersPacksPrice = 0;
};

/// A collected tablet or panacea ended its flight to the HUD, and is credited now.
struct SignalGameItemCollideUIHpDisplay {
    game::ItemType ItemType{};
};

/// The run is over, or the game ends: every collected tablet and panacea still on its way is credited at once.
struct SignalGameLandCollectedItems {};

} // namespace game
