#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The kinds of pooled view. The diseases come first, in the order of `DiseaseType`.
ENGINE_ENUM(PoolItemType, DiseaseFluView, DiseaseLungCancerView, DiseaseHIVView, DiseaseCariesView, DiseaseUlcerView,
            DiseaseDiabetesView, DiseaseHepatitiesAView, DiseaseHepatitiesBView, DiseaseStrokeView,
            DiseasePneumoniaView, DiseaseTuberculosisView, DiseaseCirrhosisView, ItemMedicineView, ItemMedicineBoxView,
            ItemPanaceaView, ItemTabletView, ObstacleSyringeView, ObstacleHammerView, ObstacleSingleScalpelView,
            ObstacleScalpelsView, ObstacleEnemaView, ObstacleLaserScope, ObstacleSpinLaserScope, FXDiseaseImpactSmoke,
            FXDiseaseAction, FXObstacleSyringeImpact, FXItemTabletImpact, FXDiseaseImpactCount, BonusItemsMagnet,
            FXItemsMagnetAura, UIHeaderProgressDiseaseItem, FXBoosterArea, FXObstacleHammerButtonImpact,
            ItemRoadTablet);

} // namespace game
