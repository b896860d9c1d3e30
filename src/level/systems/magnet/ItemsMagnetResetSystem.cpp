/*
 * Switches a magnet bonus off when it is flagged `Reset`, and drops its `Elapsed`, so that
 * ElapsedDurationUpdateSystem no longer ages it.
 */
#include "level/systems/magnet/ItemsMagnetResetSystem.h"

#include "entities/Contexts.h"

namespace game {

ItemsMagnetResetSystem::ItemsMagnetResetSystem(Contexts& contexts)
    : ReactiveSystem(contexts.Bonus(), BonusMatcher::AllOf(BonusMatcher::ItemsMagnet, BonusMatcher::Reset)) {}

bool ItemsMagnetResetSystem::Filter(const BonusEntity& entity) const {
    return entity.IsItemsMagnet() && entity.IsActive() && entity.IsReset();
}

void ItemsMagnetResetSystem::Execute(const Entities& entities) {
    // One entity is handled per batch, so this counts on a single magnet.
    BonusEntity& magnet = *entities.front();
    magnet.SetActive(false);
    if (magnet.HasElapsed())
        magnet.RemoveElapsed();
}

} // namespace game
