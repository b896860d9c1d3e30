#pragma once

#include "engine/ecs/MultiReactiveSystem.h"

namespace game {

class Contexts;
class GameContext;
class GameEntity;
class MainCameraView;
class PlayerEntity;

/// Starts the scripted drive to the hospital when the level is complete. A game over cuts it short.
class PlayerLevelCompleteStartMoveSystem final : public engine::MultiReactiveSystem<GameEntity> {
public:
    PlayerLevelCompleteStartMoveSystem(Contexts& contexts, PlayerEntity& player, const MainCameraView& mainCamera);

private:
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& entities) override;
    void StartMove();
    void StartTurn();
    void EndDrive();

    GameContext& _game;
    PlayerEntity& _player;
    const MainCameraView& _mainCamera;
};

} // namespace game
