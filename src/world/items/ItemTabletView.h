#pragma once

#include "world/ViewPool.h"
#include "world/items/CurrencyItemView.h"
#include "world/items/ItemTabletImpactEffectView.h"

namespace game {

/// The common currency. Each one collected brings a duplicate, which pops out of the contact and flies after it.
/// Those on the road come from their own pool and belong to a formation while it is placed; they go back with it.
class ItemTabletView final : public CurrencyItemView {
public:
    class Pool;
    class RoadPool;

    game::ItemType ItemType() const override { return game::ItemType::Tablet; }
    void Impact(engine::Vec2 collisionPoint) override;

    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void Update() override;

private:
    void PopOut(engine::Vec2 collisionPoint);
    void StartImpact(engine::Vec2 collisionPoint);
    engine::Vec2 CounterPosition() const override;

    engine::Injected<Pool> _tabletPool;
    engine::Injected<ItemTabletImpactEffectView::Pool> _impactEffectPool;
    bool _isDuplicateTablet = false;
};

class ItemTabletView::Pool final : public ViewPool<ItemTabletView> {
public:
    using ViewPool::ViewPool;

    /// A tablet that is collected as it appears.
    void SpawnCollected(engine::Vec3 position, bool isDuplicate, engine::Vec2 contactPoint) {
        ItemTabletView& tablet = Spawn(position);
        tablet._isDuplicateTablet = isDuplicate;
        tablet.Impact(contactPoint);
    }
};

/// The tablets of the formations. They know no pool, so that one which is collected or left behind stays with its
/// formation, switched off, until the formation gives it back.
class ItemTabletView::RoadPool final : public engine::ObjectPool<ItemTabletView> {
public:
    using ObjectPool::ObjectPool;
};

} // namespace game
