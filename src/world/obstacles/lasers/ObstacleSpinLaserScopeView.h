#pragma once

#include "world/ViewPool.h"
#include "world/obstacles/lasers/ObstacleLaserScopeAbstractView.h"

namespace game {

/// A laser that turns about its middle until it is hit.
class ObstacleSpinLaserScopeView final : public ObstacleLaserScopeAbstractView {
public:
    using Pool = ViewPool<ObstacleSpinLaserScopeView>;

    ObstacleSpinLaserScopeView()
        : ObstacleLaserScopeAbstractView({.MinLength = 2, .MaxLength = 4, .ShortMaskScale = 0.9f}) {}

    game::ObstacleType ObstacleType() const override { return ObstacleType::SpinLaserScopes; }

    void Update() override;
};

} // namespace game
