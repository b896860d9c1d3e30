#pragma once

#include "screens/appear/OnEnableView.h"

namespace game {

/// Fades its element in and, with "IsFadeOut", out again after twice "DurationShow".
class OnEnableCanvasGroupAlphaView final : public OnEnableView {
public:
    void Load(engine::Fields& fields) override;

private:
    engine::Tween Appear(engine::Tweens& tweens) override;

    engine::Ease _ease = engine::Ease::OutQuad;
    float _alphaOnEnable = 0;
    float _alphaTarget = 1;
    float _startDelayDuration = 0;
    bool _isFadeOut = false;
    float _durationStartAlpha = 0.3f;
    float _durationFadeOut = 0.5f;
    float _durationShow = 1;
};

} // namespace game
