/*
 * Adds the disease views and their helper and effect components to the registry that scene data
 * draws on.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/diseases/DanglingLimb.h"
#include "world/diseases/DiseaseGenericHelperView.h"
#include "world/diseases/DiseaseImpactCountEffectView.h"
#include "world/diseases/DiseaseKinds.h"

namespace game {

// The first call holds the same twelve classes that BindDiseasePools pools, in another order. Keep
// the two lists in step: a pool's template carries its view as a component, so the class has to be
// known here.
void RegisterDiseaseComponents(engine::ComponentRegistry& registry) {
    registry.Add<DiseaseFluView, DiseaseLungCancerView, DiseaseHIVView, DiseaseCariesView, DiseaseUlcerView,
                 DiseaseDiabetesView, DiseaseHepatitiesAView, DiseaseHepatitiesBView, DiseaseStrokeView,
                 DiseasePneumoniaView, DiseaseTuberculosisView, DiseaseCirrhosisView>();
    registry.Add<DanglingLimb, DiseaseGenericHelperView, DiseaseImpactEffectView, DiseaseActionEffectView,
                 DiseaseImpactCountEffectView>();
}

} // namespace game
