#pragma once

#include "progress/vehicles/VehicleType.h"
#include "screens/windows/ModaleUIContext.h"

namespace engine {
class Log;
class SignalBus;
} // namespace engine

namespace game {

/// Describes one vehicle, and sells it while it is locked.
class VehicleBuyUIModaleContext final : public ModaleUIContext {
public:
    VehicleBuyUIModaleContext(engine::SignalBus& signalBus, engine::Log& log);

    ModaleUIContextType ContextType() const override { return ModaleUIContextType::VehicleBuy; }

    void OnClickBuy();
    void OnClickGoStoreTablets();
    void OnClickGoStorePanaceas();

    /// The vehicle's description, or the missing amount once a purchase has been refused.
    engine::TextProperty TextDescription{*this, "TextDescription"};
    engine::TextProperty TextPrice{*this, "TextPrice"};
    /// Otherwise the price is in panaceas.
    engine::Property<bool> IsTabletPrice{*this, "IsTabletPrice"};
    /// True until a purchase is refused.
    engine::Property<bool> IsEnoughResource{*this, "IsEnoughResource"};
    engine::Property<bool> IsShowBuyButton{*this, "IsShowBuyButton"};
    game::VehicleType VehicleType{};

private:
    engine::SignalBus& _signalBus;
    engine::Log& _log;
};

} // namespace game
