#pragma once

#include "world/effects/EffectPool.h"
#include "world/effects/EffectView.h"

namespace game {

/// The smoke of a hit.
class DiseaseImpactEffectView final : public EffectView {
public:
    using Pool = EffectPool<DiseaseImpactEffectView>;
};

} // namespace game
