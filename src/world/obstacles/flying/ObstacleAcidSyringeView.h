#pragma once

#include "world/obstacles/flying/ObstacleWarningChasePlayerView.h"

namespace game {

/// A syringe that sets off at a steady speed in the middle of its warning. No pool holds it and no stage spawns it.
class ObstacleAcidSyringeView final : public ObstacleWarningChasePlayerView {
public:
    using ObstacleView::Impact;

    game::ObstacleType ObstacleType() const override { return ObstacleType::AcidSyringe; }
    void Impact() override;

private:
    void PrepareFlight(const engine::Tween& flight) override;
};

} // namespace game
