#pragma once

#include "engine/ecs/MultiReactiveSystem.h"

namespace game {

class Contexts;
class GameContext;
class GameEntity;

/// Turns the game overs and revives of a tick into one `ResetPlayer` event.
class ResetPlayerApplySystem final : public engine::MultiReactiveSystem<GameEntity> {
public:
    explicit ResetPlayerApplySystem(Contexts& contexts);

private:
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& entities) override;

    GameContext& _game;
};

} // namespace game
