#pragma once

#include "world/ViewPool.h"
#include "world/obstacles/flying/ObstacleWarningChasePlayerView.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

/// A fan of scalpels, one above the other, thrown one by one in random order. Each of them hurts on its own.
class ObstacleScalpelsView final : public ObstacleWarningChasePlayerView {
public:
    using Pool = ViewPool<ObstacleScalpelsView>;
    using ObstacleView::Impact;

    game::ObstacleType ObstacleType() const override { return ObstacleType::Scalpels; }
    /// Takes away the scalpel that this collider belongs to; the others fly on.
    void Impact(engine::Transform& colliderTransform) override;

    void Load(engine::Fields& fields) override;

private:
    struct Scalpel {
        bool HasCollider(const engine::Transform& colliderTransform) const;

        engine::Transform* Part;
        engine::ParticleSystem* Trail;
        engine::Tween Flight{};
    };

    void PrepareFlight(const engine::Tween& flight) override;
    void LineUp() const;
    void ScheduleThrows();
    void Throw(Scalpel& scalpel);

    std::vector<Scalpel> _scalpels;
    std::vector<engine::Transform*> _disabledColliders;
};

} // namespace game
