/*
 * Extends the dart at each stage of its life: its hit also spawns a pooled burst, and each new
 * flight restores the collider that the hit switched off.
 */
#pragma once

#include "world/effects/ObstacleSyringeImpactEffectView.h"
#include "world/obstacles/flying/ObstacleDartView.h"

namespace game {

/// A flying syringe, which bursts where it hits.
class ObstacleSyringeView final : public ObstacleDartView {
public:
    using Pool = ViewPool<ObstacleSyringeView>;
    using ObstacleView::Impact;

    game::ObstacleType ObstacleType() const override { return ObstacleType::Syringe; }
    void Impact() override;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;

private:
    void PrepareFlight(const engine::Tween& flight) override;

    engine::Injected<ObstacleSyringeImpactEffectView::Pool> _impactEffects;
    // Set by Load, and needed from the first PrepareFlight on.
    engine::Transform* _colliderTransform = nullptr;
};

} // namespace game
