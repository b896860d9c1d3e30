/*
 * Turns the player's `SimulateRigidbody` off on a level completion, and on again at a game start
 * or when a scripted move completes.
 */
#include "level/systems/player/PlayerSimulateRigidbodyStateSystem.h"

#include "core/utils/LogsLogger.h"
#include "engine/physics/Physics.h"
#include "entities/Contexts.h"

namespace game {

PlayerSimulateRigidbodyStateSystem::PlayerSimulateRigidbodyStateSystem(Contexts& contexts, PlayerEntity& player,
                                                                       engine::Physics& physics, LogsLogger& logger)
    : _player(player),
      _physics(physics),
      _logger(logger),
      _levelCompletions(contexts.Game().CreateCollector(GameMatcher::LevelComplete)),
      _gameStarts(contexts.Game().CreateCollector(GameMatcher::GameStart)),
      _completedMoves(contexts.Player().CreateCollector(PlayerMatcher::MoveComplete)) {}

void PlayerSimulateRigidbodyStateSystem::Execute() {
    if (_levelCompletions.Count() > 0)
        SetSimulate(false);
    // Checked last, so that switching on wins when both happen in one tick. A drive cut short by a
    // game over counts too, as it also sets `MoveComplete`.
    if (_gameStarts.Count() > 0 || _completedMoves.Count() > 0)
        SetSimulate(true);
}

void PlayerSimulateRigidbodyStateSystem::SetSimulate(bool isSimulated) {
    _logger.Log(*this, fmt::format("Set player simulate: {}", isSimulated ? "True" : "False"));
    // Synced before the flag changes, so that the physics knows the pose the transforms have by
    // now.
    _physics.SyncTransforms();
    _player.SetSimulateRigidbody(isSimulated);
}

} // namespace game
