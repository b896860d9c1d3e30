#pragma once

#include "engine/binding/Property.h"
#include "progress/vehicles/VehicleType.h"

namespace engine {
class Log;
class SignalBus;
} // namespace engine

namespace game {

class LocalizationManager;
struct VehicleData;

/// One vehicle's card in the garage.
class ItemVehicleContextData final : public engine::DataContext {
public:
    ItemVehicleContextData(engine::SignalBus& signalBus, const LocalizationManager& localization, engine::Log& log);

    /// Fills the card in the current language.
    void Init(const VehicleData& vehicleData, bool isLocked);

    /// A tap on the card, whether or not the vehicle is for sale.
    void OnClickBuy();

    game::VehicleType VehicleType{};

    engine::SpriteProperty SpriteIcon{*this, "SpriteIcon"};
    engine::TextProperty TextName{*this, "TextName"};
    engine::TextProperty TextPrice{*this, "TextPrice"};
    /// Otherwise the price is in panaceas.
    engine::Property<bool> IsTabletPrice{*this, "IsTabletPrice"};
    engine::Property<bool> IsLocked{*this, "IsLocked"};
    engine::Property<bool> IsRagdoll{*this, "IsRagdoll"};
    /// It is the card in the centre.
    engine::Property<bool> IsSelected{*this, "IsSelected"};
    engine::Property<bool> IsShowNotificationNew{*this, "IsShowNotificationNew"};
    /// Set shortly after the purchase, to open the lock before it goes.
    engine::Property<bool> TriggerUnlockItem{*this, "TriggerUnlockItem"};

private:
    engine::SignalBus& _signalBus;
    const LocalizationManager& _localization;
    engine::Log& _log;
};

} // namespace game
