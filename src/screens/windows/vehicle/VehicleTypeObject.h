#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "progress/vehicles/VehicleType.h"

namespace game {

/// Tells which vehicle a model stands for.
class VehicleTypeObject final : public engine::Component {
public:
    void Load(engine::Fields& fields) override { fields.Require("VehicleType", VehicleType); }

    game::VehicleType VehicleType{};
};

} // namespace game
