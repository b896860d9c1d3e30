/*
 * Chains the features into two groups, one for pre-execute and one for execute, and joins both in
 * a third that takes the calls meant for everything: initialize, deactivate and clean up.
 */
#include "core/systems/BaseSystemsModel.h"

#include "core/systems/BaseFeature.h"
#include "entities/EventSystems.h"

namespace game {

BaseSystemsModel::BaseSystemsModel(PreExecuteFeature& preExecute, ExecuteFeature& execute,
                                   PlayerEventSystems& playerEvents, ItemEventSystems& itemEvents,
                                   ObstacleEventSystems& obstacleEvents, DiseaseEventSystems& diseaseEvents,
                                   BonusEventSystems& bonusEvents, EffectEventSystems& effectEvents) {
    _preExecuteSystems.Add(preExecute);

    _executeSystems.Add(execute);
    // The event groups follow the gameplay systems, so listeners hear of a change in the tick that
    // made it.
    _executeSystems.Add(playerEvents);
    _executeSystems.Add(itemEvents);
    _executeSystems.Add(obstacleEvents);
    _executeSystems.Add(diseaseEvents);
    _executeSystems.Add(bonusEvents);
    _executeSystems.Add(effectEvents);

    _allSystems.Add(_preExecuteSystems);
    _allSystems.Add(_executeSystems);
}

void BaseSystemsModel::Cleanup() {
    _allSystems.Cleanup();
    // Comes last, so changes collected during the cleanup are emptied too.
    _allSystems.Clear();
}

} // namespace game
