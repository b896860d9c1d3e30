#pragma once

#include "progress/vehicles/VehicleType.h"

namespace engine {
class SignalBus;
} // namespace engine

namespace game {

class PlayerBalances;
class PlayerCloudSync;
class PlayerData;
class PrefsManager;
struct VehicleData;

/// The share of `PlayerDataController` that sells and selects vehicles.
class PlayerGarage final {
public:
    PlayerGarage(PlayerData& playerData, PrefsManager& prefsManager, PlayerBalances& balances, PlayerCloudSync& cloud,
                 engine::SignalBus& signalBus)
        : _playerData(playerData),
          _prefsManager(prefsManager),
          _balances(balances),
          _cloud(cloud),
          _signalBus(signalBus) {}

    /// Makes a vehicle owned, here and in the cloud save.
    void AddVehicle(VehicleType vehicleType);
    /// Only an owned vehicle can become the current one.
    void Select(VehicleType vehicleType);
    /// Publishes the success or the refusal; does nothing for a vehicle that is already owned.
    void Buy(const VehicleData& vehicle);

private:
    bool TryPay(const VehicleData& vehicle);

    PlayerData& _playerData;
    PrefsManager& _prefsManager;
    PlayerBalances& _balances;
    PlayerCloudSync& _cloud;
    engine::SignalBus& _signalBus;
};

} // namespace game
