#pragma once

#include "engine/ecs/ReactiveSystem.h"
#include "engine/scene/Layers.h"

namespace engine {
class Physics;
} // namespace engine

namespace game {

class Contexts;
class PlayerEntity;

/// Keeps the scripted drive above the road: where the road comes too close, the drive starts anew from above it, for
/// the time that was left. Close to its target it runs straight.
class PlayerMoveCorrectSystem final : public engine::ReactiveSystem<PlayerEntity> {
public:
    PlayerMoveCorrectSystem(Contexts& contexts, engine::Physics& physics, const engine::Layers& layers);

private:
    bool Filter(const PlayerEntity& player) const override;
    void Execute(const Entities& entities) override;

    engine::Physics& _physics;
    engine::LayerMask _roadMask;
};

} // namespace game
