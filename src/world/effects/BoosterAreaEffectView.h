#pragma once

#include "world/effects/EffectPool.h"
#include "world/effects/FollowingEffectView.h"

namespace game {

/// The glow around the vehicle after it has entered a booster area.
class BoosterAreaEffectView final : public FollowingEffectView {
public:
    using Pool = EffectPool<BoosterAreaEffectView>;
};

} // namespace game
