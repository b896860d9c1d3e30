/*
 * Picks the one model to show by comparing the type that each model in the container carries with
 * the wanted one.
 */
#include "screens/windows/vehicle/ModaleWindowVehicleBuyView.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "screens/windows/vehicle/VehicleTypeObject.h"

namespace game {

void ModaleWindowVehicleBuyView::Load(engine::Fields& fields) {
    ModaleWindowView::Load(fields);
    fields.Require("VehiclesContainer", _vehiclesContainer);
}

// Needs Load to have run, since the container is null until then.
void ModaleWindowVehicleBuyView::SetVehicleActive(VehicleType vehicleType) {
    for (const VehicleTypeObject* model : _vehiclesContainer->GetComponentsInChildren<VehicleTypeObject>())
        model->Object().SetActive(model->VehicleType == vehicleType);
}

} // namespace game
