#include "level/systems/player/PlayerBoostAreaActivateSystem.h"

#include "entities/Contexts.h"

namespace game {

// A reset counts as leaving: a run that ends inside an area reports no exit.
PlayerBoostAreaActivateSystem::PlayerBoostAreaActivateSystem(Contexts& contexts, PlayerEntity& player)
    : ReactiveSystem(contexts.Game(), GameMatcher::AnyOf(GameMatcher::PlayerEnterBoosterArea,
                                                         GameMatcher::PlayerExitBoosterArea, GameMatcher::ResetPlayer)),
      _player(player) {}

void PlayerBoostAreaActivateSystem::Execute(const Entities& entities) {
    for (const GameEntity* entity : entities)
        _player.SetBoosterAreaActive(entity->IsPlayerEnterBoosterArea());
}

} // namespace game
