#pragma once

#include "engine/base/Math.h"
#include "vehicle/PlayerPartType.h"

namespace game {

class Contexts;
class IDiseaseView;

namespace ImpactEntitiesCreatorUtils {

/// Tells the entity systems, for one tick, that the vehicle hit a disease.
void CreateDiseaseImpact(Contexts& contexts, IDiseaseView& diseaseView, engine::Vec3 collisionPoint,
                         PlayerPartType partType, bool isFirstImpact);

} // namespace ImpactEntitiesCreatorUtils
} // namespace game
