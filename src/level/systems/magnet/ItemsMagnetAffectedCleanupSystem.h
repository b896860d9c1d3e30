#pragma once

#include "engine/ecs/Group.h"
#include "engine/ecs/System.h"

namespace game {

class BonusEntity;
class Contexts;
class ItemEntity;

/// Clears the magnet's marks, which hold for one tick.
class ItemsMagnetAffectedCleanupSystem final : public engine::System {
public:
    explicit ItemsMagnetAffectedCleanupSystem(Contexts& contexts);

    void Cleanup() override;

private:
    engine::Group<ItemEntity>& _items;
    engine::Group<BonusEntity>& _bonuses;
};

} // namespace game
