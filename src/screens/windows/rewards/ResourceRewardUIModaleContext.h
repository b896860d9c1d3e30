#pragma once

#include "screens/windows/rewards/ReceiptUIModaleContext.h"

namespace game {

/// Announces the reward for a video or an achievement.
class ResourceRewardUIModaleContext final : public ReceiptUIModaleContext {
public:
    using ReceiptUIModaleContext::ReceiptUIModaleContext;

    ModaleUIContextType ContextType() const override { return ModaleUIContextType::ResourceReward; }

    /// The reward is paid in both currencies: the second one is shown beside the first.
    engine::Property<bool> IsSecondResource{*this, "IsSecondResource"};
    engine::TextProperty TextSecondResourceCount{*this, "TextSecondResourceCount"};
    engine::SpriteProperty SpriteSecondResourceIcon{*this, "SpriteSecondResourceIcon"};
};

} // namespace game
