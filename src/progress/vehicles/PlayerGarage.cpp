/*
 * Adds, selects and sells vehicles. A purchase takes the price, stores the vehicle, selects it and
 * only then publishes the success. `Select` has to follow `AddVehicle`, because it ignores a
 * locked vehicle. When the balance is too low, `TryPay` publishes the refusal and the purchase
 * ends there.
 */
#include "progress/vehicles/PlayerGarage.h"

#include "core/signals/EconomySignals.h"
#include "engine/signals/SignalBus.h"
#include "progress/PlayerBalances.h"
#include "progress/PlayerData.h"
#include "progress/cloud/PlayerCloudSync.h"
#include "progress/vehicles/VehicleData.h"

namespace game {

void PlayerGarage::AddVehicle(VehicleType vehicleType) {
    // Stopping here for an owned vehicle keeps it from entering the wallet twice.
    if (!_playerData.IsVehicleLocked(vehicleType))
        return;
    VehiclesWallet wallet = _playerData.VehiclesWalletList();
    wallet.push_back({.VehicleType = vehicleType});
    _prefsManager.SavePlayerVehicleWalletList(std::move(wallet));
    _cloud.SavePlayerDataToCloud();
}

void PlayerGarage::Select(VehicleType vehicleType) {
    if (!_playerData.IsVehicleLocked(vehicleType))
        _playerData.SetCurrentVehicleType(vehicleType);
}

void PlayerGarage::Buy(const VehicleData& vehicle) {
    // Ownership is checked before `TryPay`, so an owned vehicle is not paid for again.
    if (!_playerData.IsVehicleLocked(vehicle.VehicleType) || !TryPay(vehicle))
        return;
    AddVehicle(vehicle.VehicleType);
    Select(vehicle.VehicleType);
    _signalBus.Publish(SignalCoreBuyVehicleSuccess{
        .VehicleType = vehicle.VehicleType, .Price = vehicle.Price, .PriceType = vehicle.PriceType});
}

bool PlayerGarage::TryPay(const VehicleData& vehicle) {
    // Must come first, since below any type other than `Tablet` is paid in panaceas.
    if (vehicle.PriceType == ResourceType::None)
        return true;
    const bool isTablets = vehicle.PriceType == ResourceType::Tablet;
    const int balance = isTablets ? _playerData.TabletsCount() : _playerData.PanaceasCount();
    // A balance equal to the price is enough. With 30 against a price of 50, the signal reports 20
    // missing.
    if (balance < vehicle.Price) {
        _signalBus.Publish(SignalCoreVehicleBuyFail{.VehicleBuyFailType = isTablets
                                                                              ? VehicleBuyFailType::NotEnoghTablets
                                                                              : VehicleBuyFailType::NotEnoughPanaceas,
                                                    .VehiclePrice = vehicle.Price,
                                                    .NotEnoughCount = vehicle.Price - balance});
        return false;
    }
    if (isTablets)
        _balances.ChangeTabletsCount(-vehicle.Price, Notice::Notify);
    else
        _balances.ChangePanaceasCount(-vehicle.Price, Notice::Notify);
    return true;
}

} // namespace game
