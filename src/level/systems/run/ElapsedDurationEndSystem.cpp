/*
 * Compares the age of collected bonuses and effects with their duration, and takes `Elapsed` off
 * those that have reached it.
 */
#include "level/systems/run/ElapsedDurationEndSystem.h"

#include "entities/Contexts.h"

namespace game {

namespace {

void EndExpired(const auto& collector) {
    for (auto* entity : collector.CollectedEntities()) {
        // `Elapsed` may be gone since the entity was collected, so it is checked before it is
        // read. Reaching the duration exactly is enough.
        if (entity->HasElapsed() && entity->Elapsed().Value >= entity->Duration().Value)
            entity->RemoveElapsed();
    }
}

} // namespace

ElapsedDurationEndSystem::ElapsedDurationEndSystem(Contexts& contexts)
    : _bonuses(contexts.Bonus().CreateCollector(BonusMatcher::AllOf(BonusMatcher::Elapsed, BonusMatcher::Duration))),
      _effects(
          contexts.Effect().CreateCollector(EffectMatcher::AllOf(EffectMatcher::Elapsed, EffectMatcher::Duration))) {}

void ElapsedDurationEndSystem::Execute() {
    EndExpired(_bonuses);
    EndExpired(_effects);
}

} // namespace game
