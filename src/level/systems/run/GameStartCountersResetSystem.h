#pragma once

#include "engine/ecs/ReactiveSystem.h"

namespace game {

class Contexts;
class GameContext;
class GameEntity;
class PlayerLevelsData;
struct GameControllerSettings;

/// At the start of a run: no pathogen is eradicated yet, and the target is the current level's.
class GameStartCountersResetSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    GameStartCountersResetSystem(Contexts& contexts, const GameControllerSettings& settings,
                                 const PlayerLevelsData& levels);

private:
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& entities) override;

    GameContext& _game;
    const GameControllerSettings& _settings;
    const PlayerLevelsData& _levels;
};

} // namespace game
