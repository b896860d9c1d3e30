#pragma once

#include <map>

#include "engine/data/DataNode.h"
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
    /// What each vehicle is built from when a run needs it.
    std::map<VehicleType, engine::Template> VehicleModels;

    void Load(engine::Fields& fields);
};

} // namespace game
