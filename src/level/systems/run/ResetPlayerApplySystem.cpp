/*
 * Answers a game over or a revive with a new event entity in the game context.
 */
#include "level/systems/run/ResetPlayerApplySystem.h"

#include "entities/Contexts.h"

namespace game {

ResetPlayerApplySystem::ResetPlayerApplySystem(Contexts& contexts) : _game(contexts.Game()) {
    Watch(_game, GameMatcher::GameOver);
    Watch(_game, GameMatcher::Reanimate);
}

bool ResetPlayerApplySystem::Filter(const GameEntity& entity) const {
    return entity.IsGameOver() || entity.IsReanimate();
}

void ResetPlayerApplySystem::Execute(const Entities&) {
    // `ResetPlayer` is not watched here, so the new entity does not trigger this system again.
    _game.CreateEntity().SetResetPlayer(true);
}

} // namespace game
