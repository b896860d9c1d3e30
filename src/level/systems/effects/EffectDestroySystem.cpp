/*
 * Reacts to the Destroy flag on effects and despawns their views. It has to run before
 * MultiDestroySystem, which destroys the entity through which the view is reached.
 */
#include "level/systems/effects/EffectDestroySystem.h"

#include "entities/Contexts.h"
#include "world/effects/EffectView.h"

namespace game {

EffectDestroySystem::EffectDestroySystem(Contexts& contexts)
    : ReactiveSystem(contexts.Effect(), EffectMatcher::Destroy) {}

bool EffectDestroySystem::Filter(const EffectEntity& entity) const {
    // Execute reads the view without a check, so this test has to guarantee it.
    return entity.IsDestroy() && entity.HasEffectType() && entity.HasEffectView();
}

void EffectDestroySystem::Execute(const Entities& entities) {
    for (const EffectEntity* effect : entities)
        effect->EffectView().Instance->Despawn();
}

} // namespace game
