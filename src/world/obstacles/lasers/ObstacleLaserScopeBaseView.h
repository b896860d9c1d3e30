#pragma once

#include "world/obstacles/ObstacleView.h"

namespace game {

class ObstacleLaserScopeAbstractView;

/// An end piece of the laser above it, with which it comes and goes. It shows one of three looks, each with effects of
/// its own; only the armed one has a collider.
class ObstacleLaserScopeBaseView final : public ObstacleView {
public:
    using ObstacleView::Impact;

    game::ObstacleType ObstacleType() const override { return ObstacleType::LaserScopeBase; }
    void Impact(PlayerPartType playerPartType) override;
    void Explode();
    /// Leaves it whole but harmless, and pulsing.
    void Deactivate();

    void Load(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;

private:
    void Show(const engine::Transform& look);

    ObstacleLaserScopeAbstractView* _laserScopeView = nullptr;
    engine::Transform* _transformLaserRenderer = nullptr;
    engine::Transform* _transformDeactivatedContainer = nullptr;
    engine::Transform* _transformExplodedContainer = nullptr;
    engine::Tween _deactivatedTween;
};

} // namespace game
