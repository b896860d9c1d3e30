/*
 * Copies the vehicle's tuning from named data fields into the members of the same names;
 * `VehicleBuilder` later rejects a `VehicleModels` that lacks a type.
 */
#include "vehicle/PlayerControllerSettings.h"

#include "engine/data/Fields.h"

namespace game {

void PlayerControllerSettings::Load(engine::Fields& fields) {
    fields.Read("FlasherDuration", FlasherDuration);
    fields.Read("FlasherSpeedMultiplyValue", FlasherSpeedMultiplyValue);
    fields.Read("FlasherExplodeForce", FlasherExplodeForce);
    fields.Read("CarSetting", CarSetting);
    fields.Read("VehicleModels", VehicleModels);
}

} // namespace game
