/*
 * Sets `Destroy` on entities that carry one of the listed event flags. They are just marked here,
 * so the systems that run before the actual destruction can still read them.
 */
#include "level/systems/run/GameEventsDestroyApplySystem.h"

#include "entities/Contexts.h"

namespace game {

GameEventsDestroyApplySystem::GameEventsDestroyApplySystem(Contexts& contexts) {
    // This list and Filter must name the same flags: one that is just here is filtered out again,
    // and one that is just in Filter triggers nothing.
    for (const auto& event :
         {GameMatcher::GameStart, GameMatcher::GameOverPrepare, GameMatcher::GameOver, GameMatcher::LevelComplete,
          GameMatcher::Reanimate, GameMatcher::ResetPlayer, GameMatcher::DiseaseImpact,
          GameMatcher::PlayerEnterBoosterArea, GameMatcher::PlayerExitBoosterArea})
        Watch(contexts.Game(), event);
}

bool GameEventsDestroyApplySystem::Filter(const GameEntity& entity) const {
    return entity.IsGameStart() || entity.IsGameOverPrepare() || entity.IsGameOver() || entity.IsLevelComplete() ||
           entity.IsReanimate() || entity.IsResetPlayer() || entity.IsDiseaseImpact() ||
           entity.IsPlayerEnterBoosterArea() || entity.IsPlayerExitBoosterArea();
}

void GameEventsDestroyApplySystem::Execute(const Entities& entities) {
    for (GameEntity* entity : entities)
        entity->SetDestroy(true);
}

} // namespace game
