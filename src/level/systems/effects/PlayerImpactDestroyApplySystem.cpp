/*
 * Collects item, bonus, disease and obstacle entities that gain a PlayerImpact and flags them with
 * Destroy. They are not destroyed on the spot, so systems that react to the same impact can still
 * read them until MultiDestroySystem runs.
 */
#include "level/systems/effects/PlayerImpactDestroyApplySystem.h"

#include "entities/Contexts.h"

namespace game {

PlayerImpactDestroyApplySystem::PlayerImpactDestroyApplySystem(Contexts& contexts) {
    Watch(contexts.Item(), ItemMatcher::PlayerImpact);
    Watch(contexts.Bonus(), BonusMatcher::PlayerImpact);
    Watch(contexts.Disease(), DiseaseMatcher::PlayerImpact);
    Watch(contexts.Obstacle(), ObstacleMatcher::PlayerImpact);
}

bool PlayerImpactDestroyApplySystem::Filter(const IPlayerImpactableEntity& entity) const {
    return entity.HasPlayerImpact();
}

void PlayerImpactDestroyApplySystem::Execute(const Entities& entities) {
    for (IPlayerImpactableEntity* entity : entities)
        entity->SetDestroy(true);
}

} // namespace game
