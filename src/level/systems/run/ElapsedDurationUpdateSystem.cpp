/*
 * Adds the frame's delta time to the `Elapsed` of bonuses and effects, until that component is
 * removed.
 */
#include "level/systems/run/ElapsedDurationUpdateSystem.h"

#include "engine/base/Clock.h"
#include "entities/Contexts.h"

namespace game {

ElapsedDurationUpdateSystem::ElapsedDurationUpdateSystem(Contexts& contexts, const engine::Clock& clock)
    : _bonuses(contexts.Bonus().GetGroup(BonusMatcher::Elapsed)),
      _effects(contexts.Effect().GetGroup(EffectMatcher::Elapsed)),
      _clock(clock) {}

void ElapsedDurationUpdateSystem::Execute() {
    const auto age = [this](const auto& group) {
        // Duration plays no part here: an entity without one ages too, but
        // ElapsedDurationEndSystem does not collect it.
        for (auto* entity : group.GetEntities())
            entity->ReplaceElapsed(entity->Elapsed().Value + _clock.DeltaTime());
    };
    age(_bonuses);
    age(_effects);
}

} // namespace game
