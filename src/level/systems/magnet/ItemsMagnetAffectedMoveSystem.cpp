/*
 * Steps each marked item and bonus towards the vehicle's current position by replacing its
 * Position. It depends on marks set earlier in the same tick by ItemsMagnetAffectApplySystem,
 * since they are cleared at cleanup.
 */
#include "level/systems/magnet/ItemsMagnetAffectedMoveSystem.h"

#include "engine/base/Clock.h"
#include "entities/Contexts.h"
#include "world/bonuses/BonusView.h"
#include "world/items/ItemView.h"

namespace game {

ItemsMagnetAffectedMoveSystem::ItemsMagnetAffectedMoveSystem(Contexts& contexts, const PlayerEntity& player,
                                                             const engine::Clock& clock)
    : _items(contexts.Item().GetGroup(
          ItemMatcher::AllOf(ItemMatcher::ItemsMagnetAffected, ItemMatcher::ItemView, ItemMatcher::Position))),
      _bonuses(contexts.Bonus().GetGroup(
          BonusMatcher::AllOf(BonusMatcher::ItemsMagnetAffected, BonusMatcher::BonusView, BonusMatcher::Position))),
      _player(player),
      _clock(clock) {}

void ItemsMagnetAffectedMoveSystem::Execute() {
    for (ItemEntity* item : _items.GetEntities()) {
        // Once the impact is done the position is left alone, though the mark may still be there.
        if (!item->ItemView().Instance->IsImpactDone())
            item->ReplacePosition(Pulled(item->Position().Value));
    }
    for (BonusEntity* bonus : _bonuses.GetEntities()) {
        if (!bonus->BonusView().Instance->IsImpactDone())
            bonus->ReplacePosition(Pulled(bonus->Position().Value));
    }
}

engine::Vec3 ItemsMagnetAffectedMoveSystem::Pulled(engine::Vec3 position) const {
    const engine::Vec3 direction = engine::Normalized(_player.SyncPosition().Value - position);
    return position + direction * ITEMS_AFFECTED_SPEED * _clock.DeltaTime();
}

} // namespace game
