#pragma once

#include "engine/base/Enum.h"

namespace game {

/// What a run can place on the road. The diseases follow the order of `DiseaseType`; `Disease` stands for the current
/// level's.
ENGINE_ENUM(SpawnEntityType, Nothing, ItemMedicine, ItemMedicineBox, ItemTablets, ItemWord, BonusItemsMagnet,
            ObstacleEnema, ObstacleSyringe, ObstacleAcidSyringe, ObstacleScissors, ObstacleSingleScalpel,
            ObstacleScalpels, ObstacleHammer, ObstacleLaserScopes, ObstacleSpinLaserScopes, DiseaseFlu,
            DiseaseLungCancer, DiseaseHIV, DiseaseCaries, DiseaseUlcer, DiseaseDiabetes, DiseaseHepatitiesA,
            DiseaseHepatitiesB, DiseaseStroke, DiseasePneumonia, DiseaseTuberculosis, DiseaseCirrhosis, Disease);

} // namespace game
