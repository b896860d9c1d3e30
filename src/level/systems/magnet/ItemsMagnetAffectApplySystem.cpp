/*
 * While the magnet is active, asks physics for item and bonus colliders in a circle around the
 * vehicle and marks the entities behind them. The way from collider to entity goes through the id
 * of the view found on the object or its parents. ItemsMagnetAffectedMoveSystem then moves what is
 * marked.
 */
#include "level/systems/magnet/ItemsMagnetAffectApplySystem.h"

#include <ranges>

#include "core/utils/Utils.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"
#include "entities/Contexts.h"
#include "level/GameControllerSettings.h"
#include "world/IItemsMagnetAffectableView.h"

namespace game {

namespace {

// Counts colliders, not entities, so hits without a matching entity use up places too. They are
// taken in the order of the query, not by distance.
constexpr std::size_t MaxPulledAtOnce = 16;

// A linear search through the group, repeated for each hit; null when the id is absent.
IItemsMagnetAffectable* FindById(const auto& group, int id) {
    for (auto* entity : group.GetEntities()) {
        if (entity->Id().Value == id)
            return entity;
    }
    return nullptr;
}

} // namespace

ItemsMagnetAffectApplySystem::ItemsMagnetAffectApplySystem(Contexts& contexts, const PlayerEntity& player,
                                                           const GameControllerSettings& settings,
                                                           engine::Physics& physics, const engine::Layers& layers)
    : _magnet(*contexts.Bonus().ItemsMagnetEntity()),
      _player(player),
      _items(contexts.Item().GetGroup(ItemMatcher::AllOf(ItemMatcher::Id, ItemMatcher::ItemView))),
      _bonuses(contexts.Bonus().GetGroup(BonusMatcher::AllOf(BonusMatcher::Id, BonusMatcher::BonusView))),
      _physics(physics),
      _pulledLayers(layers.MaskOf(Utils::ItemLayerName) | layers.MaskOf(Utils::BonusLayerName)),
      _radius(settings.ItemsMagnetRadius) {}

void ItemsMagnetAffectApplySystem::Execute() {
    if (!_player.HasVehicleView() || !_magnet.IsActive())
        return;
    const auto hits = _physics.OverlapCircle(_player.SyncPosition().Value, _radius, _pulledLayers);
    for (const engine::Collider* hit : hits | std::views::take(MaxPulledAtOnce)) {
        const auto* view = hit->Object().GetComponentInParent<IItemsMagnetAffectableView>();
        if (IItemsMagnetAffectable* entity = view ? FindEntity(view->Id()) : nullptr) {
            // This mark is cleared by ItemsMagnetAffectedCleanupSystem and must be set anew each
            // tick, whereas the one below is not cleared there.
            entity->SetItemsMagnetAffected(true);
            entity->SetItemsMagnetAffectDone(true);
        }
    }
}

IItemsMagnetAffectable* ItemsMagnetAffectApplySystem::FindEntity(int id) const {
    IItemsMagnetAffectable* item = FindById(_items, id);
    return item ? item : FindById(_bonuses, id);
}

} // namespace game
