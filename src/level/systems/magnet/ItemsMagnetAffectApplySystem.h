#pragma once

#include "engine/ecs/Group.h"
#include "engine/ecs/System.h"
#include "engine/scene/Layers.h"

namespace engine {
class Physics;
} // namespace engine

namespace game {

class BonusEntity;
class Contexts;
class IItemsMagnetAffectable;
class ItemEntity;
class PlayerEntity;
struct GameControllerSettings;

/// While the magnet runs, marks the items and bonuses within its radius of the vehicle.
class ItemsMagnetAffectApplySystem final : public engine::System {
public:
    ItemsMagnetAffectApplySystem(Contexts& contexts, const PlayerEntity& player, const GameControllerSettings& settings,
                                 engine::Physics& physics, const engine::Layers& layers);

    void Execute() override;

private:
    /// Null when no item or bonus has the id; the two never share one.
    IItemsMagnetAffectable* FindEntity(int id) const;

    const BonusEntity& _magnet;
    const PlayerEntity& _player;
    engine::Group<ItemEntity>& _items;
    engine::Group<BonusEntity>& _bonuses;
    engine::Physics& _physics;
    engine::LayerMask _pulledLayers;
    float _radius;
};

} // namespace game
