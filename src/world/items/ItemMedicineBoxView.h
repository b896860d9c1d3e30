/*
 * Declares the first-aid box as a healing item with its own pool type; it adds only its parts, a
 * random source and its two animations to the base class.
 */
#pragma once

#include "world/ViewPool.h"
#include "world/items/HealingItemView.h"

namespace engine {
class Random;
} // namespace engine

namespace game {

/// A first-aid box, whose lid flaps open when it is collected.
class ItemMedicineBoxView final : public HealingItemView {
public:
    using Pool = ViewPool<ItemMedicineBoxView>;

    game::ItemType ItemType() const override { return game::ItemType::MedicineBox; }
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;

private:
    engine::Tween MakeIdle() override;
    void AddBurst(engine::Tween& sequence, engine::Vec2 collisionPoint) override;

    engine::Injected<engine::Random> _random;
    // Load fills these pointers, and the animations dereference them unchecked, so it has to run
    // before either one is built.
    engine::SpriteRenderer* _cross = nullptr;
    engine::SpriteRenderer* _crossSecond = nullptr;
    engine::Transform* _frontPart = nullptr;
    std::vector<engine::SpriteRenderer*> _filledPartsArray;
};

} // namespace game
