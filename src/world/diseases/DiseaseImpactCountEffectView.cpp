/*
 * Shows one figure of a list, picked by a count, and plays a burst for the final one.
 */
#include "world/diseases/DiseaseImpactCountEffectView.h"

#include "engine/render/particles/ParticleSystem.h"

namespace game {

void DiseaseImpactCountEffectView::Load(engine::Fields& fields) {
    fields.Require("FXImpactsArray", FXImpactsArray);
    fields.Require("FxImpactFinal", FxImpactFinal);
    if (FXImpactsArray.empty())
        fields.Node().Fail("it needs at least one figure");
}

void DiseaseImpactCountEffectView::Activate(int impactCount, bool isFinal) {
    // A reused effect may still show its last figure.
    DisableAllFxs();
    // With 5 figures, a count of 3 picks index 2, 9 picks index 4 and 0 picks index 0. The list is
    // never empty after `Load`.
    FXImpactsArray[std::clamp(impactCount, 1, static_cast<int>(FXImpactsArray.size())) - 1]->Object().SetActive(true);
    if (isFinal)
        FxImpactFinal->Play();
}

void DiseaseImpactCountEffectView::DisableAllFxs() {
    for (engine::Transform* figure : FXImpactsArray)
        figure->Object().SetActive(false);
}

} // namespace game
