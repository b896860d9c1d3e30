#pragma once

#include <vector>

#include "world/effects/EffectPool.h"
#include "world/effects/EffectView.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

/// The number of a pathogen, shown where it was eradicated.
class DiseaseImpactCountEffectView final : public EffectView {
public:
    using Pool = EffectPool<DiseaseImpactCountEffectView>;

    void Load(engine::Fields& fields) override;

    /// Counts begin at 1, and those beyond the last figure show that one. The level's last pathogen gets a burst too.
    void Activate(int impactCount, bool isFinal);

    std::vector<engine::Transform*> FXImpactsArray;
    engine::ParticleSystem* FxImpactFinal = nullptr;

private:
    void DisableAllFxs();
};

} // namespace game
