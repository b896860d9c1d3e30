#pragma once

#include "world/effects/EffectPool.h"
#include "world/effects/EffectView.h"

namespace game {

/// The splash where a syringe hits.
class ObstacleSyringeImpactEffectView final : public EffectView {
public:
    using Pool = EffectPool<ObstacleSyringeImpactEffectView>;
};

} // namespace game
