#pragma once

#include "screens/appear/OnEnableView.h"

namespace game {

/// Plays its object's particles after a delay.
class OnEnableParticlesPlayView final : public OnEnableView {
public:
    void Load(engine::Fields& fields) override;

private:
    engine::Tween Appear(engine::Tweens& tweens) override;

    float _startDelay = 0;
};

} // namespace game
