/*
 * Reads the tuning of the wheeled vehicles, one key for each field.
 */
#include "vehicle/CarSettings.h"

#include "engine/data/Fields.h"

namespace game {

void CarSettings::Load(engine::Fields& fields) {
    fields.Read("TorqueCorrectForce", TorqueCorrectForce);
    fields.Read("MinTorqueCorrectForce", MinTorqueCorrectForce);
    fields.Read("MaxTorqueCorrectForce", MaxTorqueCorrectForce);
    fields.Read("MaxLyingForce", MaxLyingForce);
    fields.Read("LyingForce", LyingForce);
    fields.Read("MaxAngularDrag", MaxAngularDrag);
    fields.Read("VehicleSpeedAcceleration", VehicleSpeedAcceleration);
    fields.Read("SpeedBoostAreaSpeed", SpeedBoostAreaSpeed);
    // The key is spelled exactly like the field, and the data has to use the same spelling;
    // changing it on one side only would break the match.
    fields.Read("SpeedBoostAreaAcceletaion", SpeedBoostAreaAcceletaion);
}

} // namespace game
