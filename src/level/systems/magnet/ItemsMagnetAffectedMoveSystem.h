#pragma once

#include "engine/base/Math.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/System.h"

namespace engine {
class Clock;
} // namespace engine

namespace game {

class BonusEntity;
class Contexts;
class ItemEntity;
class PlayerEntity;

/// Moves what the magnet has marked straight at the vehicle, until it is picked up.
class ItemsMagnetAffectedMoveSystem final : public engine::System {
public:
    ItemsMagnetAffectedMoveSystem(Contexts& contexts, const PlayerEntity& player, const engine::Clock& clock);

    void Execute() override;

private:
    /// World units a second.
    static constexpr float ITEMS_AFFECTED_SPEED = 18;

    engine::Vec3 Pulled(engine::Vec3 position) const;

    engine::Group<ItemEntity>& _items;
    engine::Group<BonusEntity>& _bonuses;
    const PlayerEntity& _player;
    const engine::Clock& _clock;
};

} // namespace game
