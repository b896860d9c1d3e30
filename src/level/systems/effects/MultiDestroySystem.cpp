/*
 * Collects entities from six contexts as they gain the Destroy flag, and destroys them together
 * through their common interface. Other systems only set the flag, which leaves the entity
 * readable for the rest of the tick until this one runs.
 */
#include "level/systems/effects/MultiDestroySystem.h"

#include "engine/base/Log.h"
#include "entities/Contexts.h"

namespace game {

MultiDestroySystem::MultiDestroySystem(Contexts& contexts, engine::Log& log) : _log(log) {
    Watch(contexts.Game(), GameMatcher::Destroy);
    Watch(contexts.Item(), ItemMatcher::Destroy);
    Watch(contexts.Bonus(), BonusMatcher::Destroy);
    Watch(contexts.Disease(), DiseaseMatcher::Destroy);
    Watch(contexts.Obstacle(), ObstacleMatcher::Destroy);
    Watch(contexts.Effect(), EffectMatcher::Destroy);
}

bool MultiDestroySystem::Filter(const IDestroyableEntity& entity) const {
    return entity.IsDestroy();
}

void MultiDestroySystem::Execute(const Entities& entities) {
    for (IDestroyableEntity* entity : entities) {
        // Logged first, while the entity still belongs to its context.
        _log.Info("Destroyed Entity from {} context", entity->ContextInfo().Name);
        entity->Destroy();
    }
}

} // namespace game
