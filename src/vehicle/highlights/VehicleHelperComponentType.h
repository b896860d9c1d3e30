#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The highlights that a vehicle can show.
ENGINE_ENUM(VehicleHelperComponentType, SpawnTabletsHighlight, ImpactDiseaseHighlight, TakeDamageHighlight);

} // namespace game
