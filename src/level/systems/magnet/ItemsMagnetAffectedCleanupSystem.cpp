/*
 * Takes the ItemsMagnetAffected mark off items and bonuses in the cleanup phase, after
 * ItemsMagnetAffectedMoveSystem has used it. Whatever has left the radius, or outlives the magnet,
 * thus stops being pulled.
 */
#include "level/systems/magnet/ItemsMagnetAffectedCleanupSystem.h"

#include "entities/Contexts.h"

namespace game {

ItemsMagnetAffectedCleanupSystem::ItemsMagnetAffectedCleanupSystem(Contexts& contexts)
    : _items(contexts.Item().GetGroup(ItemMatcher::ItemsMagnetAffected)),
      _bonuses(contexts.Bonus().GetGroup(BonusMatcher::ItemsMagnetAffected)) {}

void ItemsMagnetAffectedCleanupSystem::Cleanup() {
    for (ItemEntity* item : _items.GetEntities())
        item->SetItemsMagnetAffected(false);
    for (BonusEntity* bonus : _bonuses.GetEntities())
        bonus->SetItemsMagnetAffected(false);
}

} // namespace game
