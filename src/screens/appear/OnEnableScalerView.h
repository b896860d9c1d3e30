#pragma once

#include "engine/base/Math.h"
#include "screens/appear/OnEnableView.h"

namespace game {

/// Grows its element from "StartScale" to "TargetScale", or punches it by "TargetScale", once or without end.
class OnEnableScalerView final : public OnEnableView {
public:
    void Load(engine::Fields& fields) override;
    void OnDisable() override;

private:
    engine::Tween Appear(engine::Tweens& tweens) override;

    engine::Ease _ease = engine::Ease::OutQuad;
    engine::Vec3 _startScale{0.4f};
    engine::Vec3 _targetScale{1};
    bool _isPunchScale = false;
    bool _isLoop = false;
    float _startDelay = 0;
    float _scaleDuration = 0.4f;
};

} // namespace game
