/*
 * Sets up the components with which MoveSystem and RotateSystem bring the vehicle to the hospital,
 * and moves nothing itself. On a game over it flags what is still running as complete, and the
 * Cleanup of those systems removes it.
 */
#include "level/systems/player/PlayerLevelCompleteStartMoveSystem.h"

#include "engine/scene/Transform.h"
#include "entities/Contexts.h"
#include "level/systems/player/HospitalDrive.h"
#include "world/hospital/HospitaView.h"

namespace game {

namespace {

constexpr float MoveDuration = 1.3f;
constexpr float TurnDuration = 1;

} // namespace

PlayerLevelCompleteStartMoveSystem::PlayerLevelCompleteStartMoveSystem(Contexts& contexts, PlayerEntity& player,
                                                                       const HospitaView& hospital)
    : _game(contexts.Game()), _player(player), _hospital(hospital) {
    Watch(_game, GameMatcher::LevelComplete);
    Watch(_game, GameMatcher::GameOver);
}

// A win needs a synced position to start the drive from, while a game over passes without one.
bool PlayerLevelCompleteStartMoveSystem::Filter(const GameEntity& entity) const {
    return (entity.IsLevelComplete() && _player.HasSyncPosition()) || entity.IsGameOver();
}

void PlayerLevelCompleteStartMoveSystem::Execute(const Entities& entities) {
    // The last event of the batch decides, so a win followed by a game over starts no drive.
    if (entities.back()->IsGameOver()) {
        EndDrive();
    } else {
        StartMove();
        StartTurn();
    }
}

void PlayerLevelCompleteStartMoveSystem::StartMove() {
    // The hospital has been put ahead for the win already, and its building is drawn about its door.
    const float targetX = _hospital.Transform().Position().x;
    // With the road at 2 and a vehicle 1 high, the target height is 2 + 0.6 * 1 = 2.6.
    const float targetY = _game.InitRoadPosY().Value + HospitalDriveClearance * _player.Size().Value.y;
    _player.ReplacePosition(_player.SyncPosition().Value);
    _player.ReplaceMoveStartPoint(_player.SyncPosition().Value);
    _player.ReplaceMove({targetX, targetY, 0});
    _player.ReplaceMoveTime(MoveDuration);
    _player.ReplaceMoveElapsedTime(0);
}

void PlayerLevelCompleteStartMoveSystem::StartTurn() {
    _player.ReplaceRotation(_player.SyncRotation().Value);
    _player.ReplaceRotateStartPoint(_player.SyncRotation().Value);
    // The start angle has lost its full turns in PlayerBodySyncSystem, so a body at 730 turns back
    // by 10, not by 730.
    _player.ReplaceRotate(0);
    _player.ReplaceRotateTime(TurnDuration);
    _player.ReplaceRotateElapsedTime(0);
}

void PlayerLevelCompleteStartMoveSystem::EndDrive() {
    // Without a move the flag stays off, so no completion is reported for a drive that never
    // began.
    _player.SetMoveComplete(_player.HasMove());
    _player.SetRotateComplete(_player.HasRotate());
}

} // namespace game
