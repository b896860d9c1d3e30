/*
 * Connects the window's three commands to handlers that log the click and pass it on as a signal.
 * Nothing is bought or opened here, and the outcome of a purchase comes back through the context's
 * properties.
 */
#include "screens/windows/vehicle/VehicleBuyUIModaleContext.h"

#include "core/signals/EconomySignals.h"
#include "core/signals/MenuSignals.h"
#include "engine/base/Log.h"
#include "engine/signals/SignalBus.h"

namespace game {

VehicleBuyUIModaleContext::VehicleBuyUIModaleContext(engine::SignalBus& signalBus, engine::Log& log)
    : _signalBus(signalBus), _log(log) {
    // The names are what the window's layout refers to, so a renamed command has to change in both
    // places.
    AddCommand("OnClickBuy", &VehicleBuyUIModaleContext::OnClickBuy);
    AddCommand("OnClickGoStoreTablets", &VehicleBuyUIModaleContext::OnClickGoStoreTablets);
    AddCommand("OnClickGoStorePanaceas", &VehicleBuyUIModaleContext::OnClickGoStorePanaceas);
}

void VehicleBuyUIModaleContext::OnClickBuy() {
    _log.Info("VehicleBuyUIModaleContext->OnClickBuy. type: {}", VehicleType);
    // Sends the vehicle last stored in the context, so VehicleType must be set before the button
    // can be clicked.
    _signalBus.Publish(SignalCoreBuyVehicle{.VehicleType = VehicleType});
}

void VehicleBuyUIModaleContext::OnClickGoStoreTablets() {
    _log.Info("VehicleBuyUIModaleContext->OnClickGoStoreTablets. type: {}", VehicleType);
    _signalBus.Publish<SignalMenuClickStoreTablets>();
}

void VehicleBuyUIModaleContext::OnClickGoStorePanaceas() {
    _log.Info("VehicleBuyUIModaleContext->OnClickGoStorePanaceas. type: {}", VehicleType);
    _signalBus.Publish<SignalMenuClickStorePanaceas>();
}

} // namespace game
