#pragma once

#include "world/obstacles/flying/ObstacleWarningChasePlayerView.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

/// A flying obstacle of one piece, which shoots straight across the screen and shrinks away where it hits.
class ObstacleDartView : public ObstacleWarningChasePlayerView {
public:
    using ObstacleView::Impact;
    void Impact() override;

    void Load(engine::Fields& fields) override;

protected:
    void PrepareFlight(const engine::Tween& flight) override;

private:
    engine::ParticleSystem* _trailParticles = nullptr;
};

} // namespace game
