#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The kind of an effect entity.
ENGINE_ENUM(EffectType, DiseaseImpactCount, BoosterArea, ItemsMagnet);

} // namespace game
