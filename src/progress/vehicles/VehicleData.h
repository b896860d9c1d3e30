#pragma once

#include <string>

#include "progress/ResourceType.h"
#include "progress/vehicles/VehicleType.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// One row of the vehicle catalogue.
struct VehicleData {
    /// A label for whoever edits the settings.
    std::string name{};
    game::VehicleType VehicleType{};
    int Price = 0;
    /// With `None` the vehicle is free, whatever its price.
    ResourceType PriceType{};
    /// The garage marks the vehicle as one whose patient flops about.
    bool IsRagdoll = false;

    void Load(engine::Fields& fields);
};

} // namespace game
