/*
 * Moves player entities from their start point to the target of their `Move`. Execute advances the
 * move and flags its end, and Cleanup strips the finished move afterwards, so the flag can be seen
 * in between.
 */
#include "level/systems/movement/MoveSystem.h"

#include "engine/base/Clock.h"
#include "entities/Contexts.h"

namespace game {

MoveSystem::MoveSystem(Contexts& contexts, const engine::Clock& clock)
    : _moving(
          contexts.Player().GetGroup(PlayerMatcher::AllOf(PlayerMatcher::Move, PlayerMatcher::MoveStartPoint,
                                                          PlayerMatcher::MoveTime, PlayerMatcher::MoveElapsedTime))),
      _clock(clock) {}

void MoveSystem::Execute() {
    for (PlayerEntity* entity : _moving.GetEntities()) {
        // The elapsed value is a share of the move, not seconds: 0.13 s of a 1.3 s move adds 0.1.
        // MoveTime must not be 0.
        const float progress = entity->MoveElapsedTime().Value + _clock.DeltaTime() / entity->MoveTime().Value;
        entity->ReplaceMoveElapsedTime(progress);
        entity->ReplacePosition(engine::Lerp(entity->MoveStartPoint().Value, entity->Move().Target, progress));
        entity->SetMoveComplete(progress >= 1);
    }
}

void MoveSystem::Cleanup() {
    for (PlayerEntity* entity : _moving.GetEntities()) {
        // The flag can also come from PlayerLevelCompleteStartMoveSystem, which cuts a move short.
        if (!entity->IsMoveComplete())
            continue;
        entity->SetMoveComplete(false);
        entity->RemoveMove();
        entity->RemoveMoveElapsedTime();
        entity->RemoveMoveTime();
        entity->RemoveMoveStartPoint();
    }
}

} // namespace game
