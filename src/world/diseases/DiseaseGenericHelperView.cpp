/*
 * Switches a disease between its idle and its impact particles. `ShowIdle` also undoes an earlier
 * `ShowImpact`, so the same object can be used again.
 */
#include "world/diseases/DiseaseGenericHelperView.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace game {

void DiseaseGenericHelperView::Load(engine::Fields& fields) {
    fields.Require("ImpactParticlesTransform", ImpactParticlesTransform);
    fields.Require("IdleParticlesTransform", IdleParticlesTransform);
}

void DiseaseGenericHelperView::ShowIdle() {
    // Particles left from the last hit are cleared here, so they don't reappear when `ShowImpact`
    // switches the object on.
    for (auto* particles : ImpactParticlesTransform->Object().GetComponentsInChildren<engine::ParticleSystem>())
        particles->StopAndClear();
    ImpactParticlesTransform->Object().SetActive(false);
    IdleParticlesTransform->Object().RequireComponent<engine::ParticleSystem>().Play();
}

void DiseaseGenericHelperView::ShowImpact() {
    IdleParticlesTransform->Object().RequireComponent<engine::ParticleSystem>().Stop();
    ImpactParticlesTransform->Object().SetActive(true);
}

} // namespace game
