#pragma once

#include <map>
#include <string>

#include "progress/vehicles/VehicleType.h"
#include "vehicle/CarSettings.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// The vehicle's tuning, from assets/settings/player.json.
struct PlayerControllerSettings {
    /// Seconds that the roof flasher stays on.
    float FlasherDuration = 7;
    /// The speed that the flasher adds.
    float FlasherSpeedMultiplyValue = 10;
    /// How hard the pieces of a broken flasher fly apart.
    float FlasherExplodeForce = 8;
    CarSettings CarSetting{};
    /// The template that each vehicle is built from when a run needs it.
    std::map<VehicleType, std::string> VehicleModels;

    void Load(engine::Fields& fields);
};

} // namespace game
