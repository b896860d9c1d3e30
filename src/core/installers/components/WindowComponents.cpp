/*
 * Registers the components of the modal windows, the vehicle purchase window and the store, one
 * Add call for each group.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/store/InappTypeObject.h"
#include "screens/store/StoreUIContextController.h"
#include "screens/windows/MainUIModaleContextController.h"
#include "screens/windows/ModaleWindowViewProvider.h"
#include "screens/windows/vehicle/ModaleItemVehicleUIView.h"
#include "screens/windows/vehicle/ModaleWindowVehicleBuyView.h"
#include "screens/windows/vehicle/VehicleTypeObject.h"

namespace game {

void RegisterWindowComponents(engine::ComponentRegistry& registry) {
    // ModaleWindowView has no include of its own; its declaration comes through one of the headers
    // above.
    registry.Add<MainUIModaleContextController, ModaleWindowView, ModaleWindowViewProvider>();
    registry.Add<ModaleWindowVehicleBuyView, ModaleItemVehicleUIView, VehicleTypeObject>();
    registry.Add<StoreUIContextController, InappTypeObject>();
}

} // namespace game
