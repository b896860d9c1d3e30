#include "screens/windows/vehicle/VehicleBuyUIModaleContextController.h"

#include "core/signals/EconomySignals.h"
#include "core/signals/ModaleWindowSignals.h"
#include "core/utils/Utils.h"
#include "screens/SpritesContainerView.h"
#include "screens/windows/vehicle/VehicleBuyUIModaleContext.h"

namespace game {

VehicleBuyUIModaleContextController::VehicleBuyUIModaleContextController(VehicleBuyUIModaleContext& context,
                                                                         engine::SignalBus& signalBus,
                                                                         const SpritesContainerView& sprites)
    : _context(context), _sprites(sprites) {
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
    _context.SpriteVehicle.Set(_sprites.GetVehicleMiniIcon(data.VehicleType));
    _context.IsEnoughResource.Set(true);
    _context.IsShowBuyButton.Set(data.Price > 0);
}

void VehicleBuyUIModaleContextController::OnBuyFail(const SignalCoreVehicleBuyFail& signal) {
    _context.TextPrice.Set(Utils::SweetMoney(signal.VehiclePrice));
    _context.TextDescription.Set(Utils::SweetMoney(signal.NotEnoughCount));
    _context.IsEnoughResource.Set(false);
}

} // namespace game
