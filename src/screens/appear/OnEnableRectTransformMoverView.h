#pragma once

#include "engine/base/Math.h"
#include "screens/appear/OnEnableView.h"

namespace game {

/// Slides its element in. Without "IsChangePositionOnEnable" it stays where it was during the delay.
class OnEnableRectTransformMoverView final : public OnEnableView {
public:
    void Load(engine::Fields& fields) override;

private:
    engine::Tween Appear(engine::Tweens& tweens) override;

    bool _isChangePositionOnEnable = true;
    engine::Ease _ease = engine::Ease::OutQuad;
    engine::Vec2 _positionOnEnable{0};
    engine::Vec2 _targetPosition{0};
    float _durationMove = 1;
    float _startAnimationDelay = 0;
};

} // namespace game
