/*
 * Looks through the effects that have a type and a view, and flags the finished pathogen counts
 * with Destroy, leaving the removal itself to other systems.
 */
#include "level/systems/effects/EffectDestroyApplySystem.h"

#include "entities/Contexts.h"

namespace game {

EffectDestroyApplySystem::EffectDestroyApplySystem(Contexts& contexts)
    : _effects(contexts.Effect().GetGroup(EffectMatcher::AllOf(EffectMatcher::EffectType, EffectMatcher::EffectView))),
      _playerResets(contexts.Game().CreateCollector(GameMatcher::ResetPlayer)) {}

void EffectDestroyApplySystem::Execute() {
    for (EffectEntity* effect : _effects.GetEntities()) {
        const bool isOver = _playerResets.Count() > 0 || !effect->HasElapsed();
        // Other effect types are passed over even when they have no Elapsed.
        if (isOver && effect->EffectType().Value == EffectType::DiseaseImpactCount)
            effect->SetDestroy(true);
    }
}

} // namespace game
