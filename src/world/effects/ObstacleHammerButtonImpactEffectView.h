#pragma once

#include "world/effects/EffectPool.h"
#include "world/effects/EffectView.h"

namespace game {

/// The spark where a hammer's button is pressed.
class ObstacleHammerButtonImpactEffectView final : public EffectView {
public:
    using Pool = EffectPool<ObstacleHammerButtonImpactEffectView>;
};

} // namespace game
