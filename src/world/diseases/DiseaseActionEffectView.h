#pragma once

#include "world/ViewPool.h"
#include "world/effects/EffectView.h"

namespace game {

/// The puff of a disease that starts to run, stops or resumes. It rides on the disease.
class DiseaseActionEffectView final : public EffectView {
public:
    class Pool;
};

class DiseaseActionEffectView::Pool final : public ViewPool<DiseaseActionEffectView> {
public:
    using ViewPool::ViewPool;

    void SpawnOn(engine::SceneObject& parent) {
        DiseaseActionEffectView& effect = Take();
        effect.Object().SetParent(&parent, false);
        effect.Object().SetActive(true);
        effect.SetSpawned(true);
    }
};

} // namespace game
