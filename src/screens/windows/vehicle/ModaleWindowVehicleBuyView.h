#pragma once

#include "progress/vehicles/VehicleType.h"
#include "screens/windows/ModaleWindowView.h"

namespace game {

/// The vehicle window, whose "VehiclesContainer" holds a model of every vehicle.
class ModaleWindowVehicleBuyView final : public ModaleWindowView {
public:
    /// Shows this vehicle's model and no other.
    void SetVehicleActive(VehicleType vehicleType);

    void Load(engine::Fields& fields) override;

private:
    engine::SceneObject* _vehiclesContainer = nullptr;
};

} // namespace game
