/*
 * Declares the round medicine as a healing item with its own pool type; it holds the parts that
 * its idle and burst animations move.
 */
#pragma once

#include "world/ViewPool.h"
#include "world/items/HealingItemView.h"

namespace game {

/// A round dose of medicine, which splits in two when it is collected.
class ItemMedicineView final : public HealingItemView {
public:
    using Pool = ViewPool<ItemMedicineView>;

    game::ItemType ItemType() const override { return game::ItemType::Medicine; }
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;

private:
    engine::Tween MakeIdle() override;
    void AddBurst(engine::Tween& sequence, engine::Vec2 collisionPoint) override;

    // These stay null until Load has run, and both animations use them without a check. They point
    // to parts of the view and are not owned here.
    engine::Transform* _circleStroke = nullptr;
    engine::SpriteRenderer* _innerCircle = nullptr;
    engine::SpriteRenderer* _cross = nullptr;
    engine::Transform* _backgroundHalfs = nullptr;
    engine::Transform* _circleContainer = nullptr;
};

} // namespace game
