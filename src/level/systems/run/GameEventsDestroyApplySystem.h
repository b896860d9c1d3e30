#pragma once

#include "engine/ecs/MultiReactiveSystem.h"

namespace game {

class Contexts;
class GameEntity;

/// Marks every event entity for destruction, so that it lives for one tick.
class GameEventsDestroyApplySystem final : public engine::MultiReactiveSystem<GameEntity> {
public:
    explicit GameEventsDestroyApplySystem(Contexts& contexts);

private:
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& entities) override;
};

} // namespace game
