#pragma once

#include <algorithm>
#include <vector>

#include "progress/vehicles/VehicleType.h"

namespace game {

/// A vehicle that the player owns.
struct PlayerVehicleData {
    game::VehicleType VehicleType{};
    int PlayedGamesCount = 0;
};

/// The owned vehicles, each once, in the order they were acquired.
using VehiclesWallet = std::vector<PlayerVehicleData>;

inline bool Holds(const VehiclesWallet& wallet, VehicleType vehicleType) {
    return std::ranges::find(wallet, vehicleType, &PlayerVehicleData::VehicleType) != wallet.end();
}

} // namespace game
