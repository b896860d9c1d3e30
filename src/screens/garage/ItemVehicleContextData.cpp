/*
 * Holds the data a garage card shows and turns a tap on it into a signal. `Init` fills in the
 * texts and flags and may run again whenever the language or ownership changes, while `OnClickBuy`
 * reports the vehicle with its current selection state.
 */
#include "screens/garage/ItemVehicleContextData.h"

#include "core/signals/MenuSignals.h"
#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/signals/SignalBus.h"
#include "progress/language/LocalizationManager.h"
#include "progress/vehicles/VehicleData.h"

namespace game {

ItemVehicleContextData::ItemVehicleContextData(engine::SignalBus& signalBus, const LocalizationManager& localization,
                                               engine::Log& log)
    : _signalBus(signalBus), _localization(localization), _log(log) {
    AddCommand("OnClickBuy", &ItemVehicleContextData::OnClickBuy);
}

// Leaves `VehicleType` and `SpriteIcon` alone: whoever makes the card sets them once.
void ItemVehicleContextData::Init(const VehicleData& vehicleData, bool isLocked) {
    // Each price type other than tablets ends up shown as panaceas.
    IsTabletPrice.Set(vehicleData.PriceType == ResourceType::Tablet);
    TextPrice.Set(Utils::SweetMoney(vehicleData.Price));
    TextName.Set(_localization.GetVehicleName(vehicleData.VehicleType));
    IsLocked.Set(isLocked);
    IsRagdoll.Set(vehicleData.IsRagdoll);
}

void ItemVehicleContextData::OnClickBuy() {
    _log.Info("ItemVehicleContextData->OnClickBuy. VehicleType; {}. isLocked: {}", VehicleType,
              IsLocked.Get() ? "True" : "False");
    _signalBus.Publish(SignalMenuClickVehicleItem{.VehicleType = VehicleType, .IsSelected = IsSelected.Get()});
}

} // namespace game
