#pragma once

#include "engine/ecs/ReactiveSystem.h"
#include "world/diseases/DiseaseImpactCountEffectView.h"

namespace game {

class Contexts;
class EffectContext;
class GameContext;
class GameEntity;

/// Shows the number of each pathogen where it was eradicated, up to the level's last one.
class DiseaseImpactCountEffectSpawnSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    DiseaseImpactCountEffectSpawnSystem(Contexts& contexts, DiseaseImpactCountEffectView::Pool& pool);

private:
    /// Seconds.
    static constexpr float FX_DURATION_TIME = 2;

    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& entities) override;
    void SpawnEffect(engine::Vec3 position, int number);

    GameContext& _game;
    EffectContext& _effects;
    DiseaseImpactCountEffectView::Pool& _pool;
};

} // namespace game
