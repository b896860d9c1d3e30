/*
 * Translates two signals into the context's properties. Showing the window writes the whole offer
 * and selects the vehicle's model; a refused purchase then overwrites only the texts and the flag
 * that differ, leaving the vehicle, its currency and the buy button as they were.
 */
#include "screens/windows/vehicle/VehicleBuyUIModaleContextController.h"

#include "core/signals/EconomySignals.h"
#include "core/signals/ModaleWindowSignals.h"
#include "core/utils/Utils.h"
#include "screens/windows/MainUIModaleContext.h"
#include "screens/windows/vehicle/ModaleWindowVehicleBuyView.h"
#include "screens/windows/vehicle/VehicleBuyUIModaleContext.h"

namespace game {

VehicleBuyUIModaleContextController::VehicleBuyUIModaleContextController(VehicleBuyUIModaleContext& context,
                                                                         engine::SignalBus& signalBus,
                                                                         const MainUIModaleContext& windows)
    : _context(context), _windows(windows) {
    _subscriptions.Add<SignalMenuShowModaleWindow<ShowModaleWindowVehicleBuyData>>(
        signalBus, [this](const auto& signal) { OnShow(signal.Data); });
    _subscriptions.Add<SignalCoreVehicleBuyFail>(signalBus, [this](const auto& signal) { OnBuyFail(signal); });
}

void VehicleBuyUIModaleContextController::OnShow(const ShowModaleWindowVehicleBuyData& data) {
    _context.IsTabletPrice.Set(data.PriceType == ResourceType::Tablet);
    _context.TextTitle.Set(data.TextTitle);
    _context.TextDescription.Set(data.TextDescription);
    _context.TextPrice.Set(Utils::SweetMoney(data.Price));
    _context.VehicleType = data.VehicleType;
    // Clears a refusal left from an earlier showing, as the context is reused.
    _context.IsEnoughResource.Set(true);
    // A price of 0 or less means that there is nothing to sell, so the button is hidden.
    _context.IsShowBuyButton.Set(data.Price > 0);
    // The cast gives null when there is no view of this type; the texts are then filled all the
    // same and just the model stays as it was.
    if (auto* view = dynamic_cast<ModaleWindowVehicleBuyView*>(_windows.ModaleWindowViewVehicleBuy.Get()))
        view->SetVehicleActive(data.VehicleType);
}

// The description's place is taken by the missing amount: a price of 500 with 120 lacking puts 500
// in TextPrice and 120 in TextDescription.
void VehicleBuyUIModaleContextController::OnBuyFail(const SignalCoreVehicleBuyFail& signal) {
    _context.TextPrice.Set(Utils::SweetMoney(signal.VehiclePrice));
    _context.TextDescription.Set(Utils::SweetMoney(signal.NotEnoughCount));
    _context.IsEnoughResource.Set(false);
}

} // namespace game
