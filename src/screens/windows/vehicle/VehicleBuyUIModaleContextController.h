#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace game {

class SpritesContainerView;
class VehicleBuyUIModaleContext;
struct ShowModaleWindowVehicleBuyData;
struct SignalCoreVehicleBuyFail;

/// Fills the vehicle window, and shows in it what a refused purchase lacks.
class VehicleBuyUIModaleContextController final : public engine::Disposable {
public:
    VehicleBuyUIModaleContextController(VehicleBuyUIModaleContext& context, engine::SignalBus& signalBus,
                                        const SpritesContainerView& sprites);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnShow(const ShowModaleWindowVehicleBuyData& data);
    void OnBuyFail(const SignalCoreVehicleBuyFail& signal);

    VehicleBuyUIModaleContext& _context;
    const SpritesContainerView& _sprites;
    engine::Subscriptions _subscriptions;
};

} // namespace game
