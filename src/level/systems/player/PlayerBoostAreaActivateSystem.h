#pragma once

#include "engine/ecs/ReactiveSystem.h"

namespace game {

class Contexts;
class GameEntity;
class PlayerEntity;

/// Records on the player entity whether the vehicle is inside a booster area. The last event of a tick decides.
class PlayerBoostAreaActivateSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    PlayerBoostAreaActivateSystem(Contexts& contexts, PlayerEntity& player);

private:
    bool Filter(const GameEntity&) const override { return true; }
    void Execute(const Entities& entities) override;

    PlayerEntity& _player;
};

} // namespace game
