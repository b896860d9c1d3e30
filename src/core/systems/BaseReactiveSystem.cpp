/*
 * Asks the subclass for its collectors once, on initialize, and afterwards empties or deactivates
 * that same stored list when told to.
 */
#include "core/systems/BaseReactiveSystem.h"

#include "engine/ecs/CollectorBase.h"

namespace game {

void BaseReactiveSystem::Initialize() {
    _collectors = GetCollectors();
}

void BaseReactiveSystem::Clear() {
    for (engine::CollectorBase* collector : _collectors)
        collector->ClearCollectedEntities();
}

void BaseReactiveSystem::Deactivate() {
    for (engine::CollectorBase* collector : _collectors)
        collector->Deactivate();
}

} // namespace game
