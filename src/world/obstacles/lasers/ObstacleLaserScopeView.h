/*
 * Configures the standing kind of laser with a beam between 2.5 and 4.5 long and leaves movement
 * and hits entirely to the base class.
 */
#pragma once

#include "world/ViewPool.h"
#include "world/obstacles/lasers/ObstacleLaserScopeAbstractView.h"

namespace game {

/// A laser that stands still.
class ObstacleLaserScopeView final : public ObstacleLaserScopeAbstractView {
public:
    using Pool = ViewPool<ObstacleLaserScopeView>;

    ObstacleLaserScopeView()
        : ObstacleLaserScopeAbstractView({.MinLength = 2.5f, .MaxLength = 4.5f, .ShortMaskScale = 1}) {}

    game::ObstacleType ObstacleType() const override { return ObstacleType::LaserScopes; }
};

} // namespace game
