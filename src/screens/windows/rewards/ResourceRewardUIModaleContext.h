#pragma once

#include "screens/windows/rewards/ReceiptUIModaleContext.h"

namespace game {

/// Announces the reward for a video or an achievement.
class ResourceRewardUIModaleContext final : public ReceiptUIModaleContext {
public:
    using ReceiptUIModaleContext::ReceiptUIModaleContext;

    ModaleUIContextType ContextType() const override { return ModaleUIContextType::ResourceReward; }
};

} // namespace game
