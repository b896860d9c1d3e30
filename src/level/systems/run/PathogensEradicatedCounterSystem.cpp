/*
 * Adds the first impacts of a batch to the eradicated count that LevelCompleteSystem checks.
 */
#include "level/systems/run/PathogensEradicatedCounterSystem.h"

#include "entities/Contexts.h"

namespace game {

PathogensEradicatedCounterSystem::PathogensEradicatedCounterSystem(Contexts& contexts)
    : ReactiveSystem(contexts.Game(), GameMatcher::DiseaseImpact), _game(contexts.Game()) {}

bool PathogensEradicatedCounterSystem::Filter(const GameEntity& entity) const {
    return entity.IsDiseaseImpact() && entity.IsFirstImpact();
}

void PathogensEradicatedCounterSystem::Execute(const Entities& entities) {
    // Filter has dropped repeated impacts, so the batch size is the number to add: 4 so far and 2
    // new give 6.
    _game.ReplaceLevelPathogensEradicated(_game.LevelPathogensEradicated().Value + static_cast<int>(entities.size()));
}

} // namespace game
