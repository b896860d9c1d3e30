#pragma once

#include "world/ViewPool.h"
#include "world/items/CurrencyItemView.h"

namespace game {

/// The rare currency. It never lies on the road: a hit disease drops it, collected already.
class ItemPanaceaView final : public CurrencyItemView {
public:
    using Pool = ViewPool<ItemPanaceaView>;

    game::ItemType ItemType() const override { return game::ItemType::Panacea; }
    void Impact(engine::Vec2 collisionPoint) override;

private:
    engine::Vec2 CounterPosition() const override;
};

} // namespace game
