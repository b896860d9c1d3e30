#pragma once

#include "engine/ecs/MultiReactiveSystem.h"

namespace game {

class Contexts;
class GameContext;
class GameEntity;
class HospitaView;
class PlayerEntity;

/// Starts the scripted drive to the hospital door when the level is complete. A game over cuts it short.
class PlayerLevelCompleteStartMoveSystem final : public engine::MultiReactiveSystem<GameEntity> {
public:
    PlayerLevelCompleteStartMoveSystem(Contexts& contexts, PlayerEntity& player, const HospitaView& hospital);

private:
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& entities) override;
    void StartMove();
    void StartTurn();
    void EndDrive();

    GameContext& _game;
    PlayerEntity& _player;
    const HospitaView& _hospital;
};

} // namespace game
