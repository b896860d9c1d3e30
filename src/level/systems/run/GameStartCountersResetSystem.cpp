/*
 * Sets both pathogen counters at a game start. PathogensEradicatedCounterSystem then raises the
 * first, and LevelCompleteSystem compares it with the second.
 */
#include "level/systems/run/GameStartCountersResetSystem.h"

#include "entities/Contexts.h"
#include "level/GameControllerSettings.h"
#include "progress/levels/PlayerLevelsData.h"

namespace game {

GameStartCountersResetSystem::GameStartCountersResetSystem(Contexts& contexts, const GameControllerSettings& settings,
                                                           const PlayerLevelsData& levels)
    : ReactiveSystem(contexts.Game(), GameMatcher::GameStart),
      _game(contexts.Game()),
      _settings(settings),
      _levels(levels) {}

bool GameStartCountersResetSystem::Filter(const GameEntity& entity) const {
    return entity.IsGameStart();
}

void GameStartCountersResetSystem::Execute(const Entities&) {
    _game.ReplaceLevelPathogensEradicated(0);
    // The target is read anew for each run, so a changed LevelId takes effect at the next start.
    // LevelId must name an entry of the list.
    _game.ReplaceLevelPathogensEradicate(_settings.LevelsDataList[_levels.LevelId].CompleteDiseaseEradicateCount);
}

} // namespace game
