#pragma once

#include "engine/ecs/MultiReactiveSystem.h"
#include "engine/tween/Tween.h"

namespace engine {
class Tweens;
} // namespace engine

namespace game {

class Contexts;
class GameContext;
class GameEntity;
class GameLevelController;
struct CoreStateData;

/// Completes the level shortly after its last pathogen is hit: once in a run, only in a level run, and not when the
/// player has left the run by then.
class LevelCompleteSystem final : public engine::MultiReactiveSystem<GameEntity> {
public:
    LevelCompleteSystem(Contexts& contexts, GameLevelController& levelController, const CoreStateData& coreState,
                        engine::Tweens& tweens);

private:
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& entities) override;
    void OnFirstImpact();

    GameContext& _game;
    GameLevelController& _levelController;
    const CoreStateData& _coreState;
    engine::Tweens& _tweens;
    /// A level run is under way and has not reached its target.
    bool _isHunting = false;
    engine::Tween _completeDelay;
};

} // namespace game
