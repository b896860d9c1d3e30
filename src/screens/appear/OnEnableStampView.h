#pragma once

#include "engine/base/Math.h"
#include "screens/appear/OnEnableView.h"

namespace game {

/// Lands its element like a stamp. Alone among the entrances it runs on scaled time.
class OnEnableStampView final : public OnEnableView {
public:
    void Load(engine::Fields& fields) override;

private:
    engine::Tween Appear(engine::Tweens& tweens) override;

    engine::Ease _ease = engine::Ease::OutQuad;
    engine::Vec3 _scaleOnEnable{1};
    engine::Vec3 _scaleTarget{1};
    float _scaleDuration = 1;
    float _startScaleDelay = 0;
};

} // namespace game
