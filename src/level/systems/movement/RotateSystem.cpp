/*
 * Turns player entities from a start angle to a target angle, in the same two steps as MoveSystem:
 * Execute advances the turn and flags its end, and Cleanup takes the finished turn off the entity.
 */
#include "level/systems/movement/RotateSystem.h"

#include "engine/base/Clock.h"
#include "entities/Contexts.h"

namespace game {

RotateSystem::RotateSystem(Contexts& contexts, const engine::Clock& clock)
    : _turning(contexts.Player().GetGroup(PlayerMatcher::AllOf(PlayerMatcher::Rotate, PlayerMatcher::RotateStartPoint,
                                                               PlayerMatcher::RotateTime,
                                                               PlayerMatcher::RotateElapsedTime))),
      _clock(clock) {}

void RotateSystem::Execute() {
    for (PlayerEntity* entity : _turning.GetEntities()) {
        // This is the share of the turn that is done: 0.1 s of a turn of 1 s adds 0.1. RotateTime
        // must not be 0.
        const float progress = entity->RotateElapsedTime().Value + _clock.DeltaTime() / entity->RotateTime().Value;
        entity->ReplaceRotateElapsedTime(progress);
        entity->ReplaceRotation(engine::Lerp(entity->RotateStartPoint().Value, entity->Rotate().Target, progress));
        entity->SetRotateComplete(progress >= 1);
    }
}

void RotateSystem::Cleanup() {
    for (PlayerEntity* entity : _turning.GetEntities()) {
        if (!entity->IsRotateComplete())
            continue;
        entity->SetRotateComplete(false);
        // The group needs all four components, so without them the entity is no longer turned.
        entity->RemoveRotate();
        entity->RemoveRotateElapsedTime();
        entity->RemoveRotateTime();
        entity->RemoveRotateStartPoint();
    }
}

} // namespace game
