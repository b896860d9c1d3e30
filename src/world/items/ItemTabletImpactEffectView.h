#pragma once

#include "world/effects/EffectPool.h"
#include "world/effects/EffectView.h"

namespace game {

/// The sparkle where a tablet was collected.
class ItemTabletImpactEffectView final : public EffectView {
public:
    using Pool = EffectPool<ItemTabletImpactEffectView>;
};

} // namespace game
