#pragma once

#include "engine/ecs/ReactiveSystem.h"

namespace game {

class Contexts;
class GameContext;
class GameEntity;

/// Counts the first hit of every disease.
class PathogensEradicatedCounterSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    explicit PathogensEradicatedCounterSystem(Contexts& contexts);

private:
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& entities) override;

    GameContext& _game;
};

} // namespace game
