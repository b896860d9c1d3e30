/*
 * Gives the dart's flight its own obstacle type and pool, and takes everything else from
 * ObstacleDartView unchanged.
 */
#pragma once

#include "world/ViewPool.h"
#include "world/obstacles/flying/ObstacleDartView.h"

namespace game {

/// One thrown scalpel.
class ObstacleSingleScalpelView final : public ObstacleDartView {
public:
    using Pool = ViewPool<ObstacleSingleScalpelView>;

    game::ObstacleType ObstacleType() const override { return ObstacleType::SingleScalpel; }
};

} // namespace game
