/*
 * Places the chasing effects at the vehicle's last synced position plus the way it has gone since.
 */
#include "level/systems/movement/ChasePlayerSystem.h"

#include "engine/base/Clock.h"
#include "entities/Contexts.h"

namespace game {

ChasePlayerSystem::ChasePlayerSystem(Contexts& contexts, const PlayerEntity& player, const engine::Clock& clock)
    : _chasers(contexts.Effect().GetGroup(EffectMatcher::AllOf(EffectMatcher::ChasePlayer, EffectMatcher::Position))),
      _player(player),
      _clock(clock) {}

void ChasePlayerSystem::Execute() {
    for (EffectEntity* effect : _chasers.GetEntities()) {
        // At a velocity of 10, 0.01 s after the physics step, the lead is 0.1. It has no z part.
        const engine::Vec2 lead = _player.Velocity().Value * _clock.TimeSincePhysicsStep();
        effect->ReplacePosition(_player.SyncPosition().Value + engine::Vec3(lead, 0));
    }
}

} // namespace game
