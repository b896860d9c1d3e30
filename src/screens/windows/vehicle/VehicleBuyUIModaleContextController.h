/*
 * Listens from construction until Dispose, with both handlers writing straight into a context that
 * it does not own. The context and the windows must therefore outlive the subscriptions.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace game {

class MainUIModaleContext;
class VehicleBuyUIModaleContext;
struct ShowModaleWindowVehicleBuyData;
struct SignalCoreVehicleBuyFail;

/// Fills the vehicle window, and shows in it what a refused purchase lacks.
class VehicleBuyUIModaleContextController final : public engine::Disposable {
public:
    VehicleBuyUIModaleContextController(VehicleBuyUIModaleContext& context, engine::SignalBus& signalBus,
                                        const MainUIModaleContext& windows);

    // The handlers capture this object, so the subscriptions have to go before it does.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnShow(const ShowModaleWindowVehicleBuyData& data);
    void OnBuyFail(const SignalCoreVehicleBuyFail& signal);

    VehicleBuyUIModaleContext& _context;
    // Asked for the current view at each showing, and never kept as a view pointer.
    const MainUIModaleContext& _windows;
    engine::Subscriptions _subscriptions;
};

} // namespace game
