#pragma once

#include "screens/appear/OnEnableView.h"

namespace game {

/// Pops its element in: it shrinks to its size while it turns from its back to its face, which shows only once it
/// faces the player.
class OnEnableInappView final : public OnEnableView {
public:
    void Load(engine::Fields& fields) override;

private:
    engine::Tween Appear(engine::Tweens& tweens) override;

    engine::Ease _ease = engine::Ease::Linear;
    float _scaleDuration = 0.3f;
    float _startDelay = 0;
};

} // namespace game
