#pragma once

#include "world/effects/EffectPool.h"
#include "world/effects/FollowingEffectView.h"

namespace game {

/// The aura around the vehicle while the items magnet runs.
class ItemsMagnetAureEffectView final : public FollowingEffectView {
public:
    using Pool = EffectPool<ItemsMagnetAureEffectView>;
};

} // namespace game
