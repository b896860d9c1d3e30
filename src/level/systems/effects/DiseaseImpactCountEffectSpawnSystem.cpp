/*
 * Turns each first impact on a pathogen into a floating number at the point of collision. The
 * number is worked back from the level's running total, which must already include this tick's
 * hits when Execute runs. Each number gets an effect entity of its own, with a pooled view and a
 * timer.
 */
#include "level/systems/effects/DiseaseImpactCountEffectSpawnSystem.h"

#include "entities/Contexts.h"

namespace game {

DiseaseImpactCountEffectSpawnSystem::DiseaseImpactCountEffectSpawnSystem(Contexts& contexts,
                                                                         DiseaseImpactCountEffectView::Pool& pool)
    : ReactiveSystem(contexts.Game(), GameMatcher::DiseaseImpact),
      _game(contexts.Game()),
      _effects(contexts.Effect()),
      _pool(pool) {}

// The total is compared as it stands after the tick's hits: equal to the goal still passes, above
// it nothing does.
bool DiseaseImpactCountEffectSpawnSystem::Filter(const GameEntity& entity) const {
    return entity.IsDiseaseImpact() && entity.HasCollisionPoint() && entity.IsFirstImpact() &&
           _game.LevelPathogensEradicate().Value >= _game.LevelPathogensEradicated().Value;
}

void DiseaseImpactCountEffectSpawnSystem::Execute(const Entities& entities) {
    // The hits of this tick are the last ones counted.
    int number = _game.LevelPathogensEradicated().Value - static_cast<int>(entities.size());
    // With a total of 12 and three hits, the start is 9 and the effects show 10, 11 and 12.
    for (const GameEntity* impact : entities)
        SpawnEffect(impact->CollisionPoint().Value, ++number);
}

void DiseaseImpactCountEffectSpawnSystem::SpawnEffect(engine::Vec3 position, int number) {
    DiseaseImpactCountEffectView& view = _pool.Spawn(position);
    EffectEntity& effect = _effects.CreateEntity();
    effect.AddEffectView(view);
    effect.AddEffectType(EffectType::DiseaseImpactCount);
    effect.AddDuration(FX_DURATION_TIME);
    // EffectDestroyApplySystem takes a missing Elapsed for time run out, so it has to be there
    // from the start.
    effect.AddElapsed(0);
    view.Activate(number, number == _game.LevelPathogensEradicate().Value);
}

} // namespace game
