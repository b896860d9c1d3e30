#pragma once

#include "core/systems/BaseReactiveSystem.h"
#include "engine/ecs/Collector.h"

namespace engine {
class Physics;
} // namespace engine

namespace game {

class Contexts;
class GameEntity;
class LogsLogger;
class PlayerEntity;

/// Hands the vehicle to the physics when a run starts, and takes it away for the scripted drive to the hospital.
class PlayerSimulateRigidbodyStateSystem final : public BaseReactiveSystem {
public:
    PlayerSimulateRigidbodyStateSystem(Contexts& contexts, PlayerEntity& player, engine::Physics& physics,
                                       LogsLogger& logger);

    void Execute() override;

private:
    Collectors GetCollectors() override { return {&_levelCompletions, &_gameStarts, &_completedMoves}; }
    void SetSimulate(bool isSimulated);

    PlayerEntity& _player;
    engine::Physics& _physics;
    LogsLogger& _logger;
    engine::Collector<GameEntity> _levelCompletions;
    engine::Collector<GameEntity> _gameStarts;
    engine::Collector<PlayerEntity> _completedMoves;
};

} // namespace game
