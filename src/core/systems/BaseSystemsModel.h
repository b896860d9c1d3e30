#pragma once

#include "core/systems/ISystemsModel.h"
#include "engine/ecs/Feature.h"

namespace game {

class BonusEventSystems;
class DiseaseEventSystems;
class EffectEventSystems;
class ExecuteFeature;
class ItemEventSystems;
class ObstacleEventSystems;
class PlayerEventSystems;
class PreExecuteFeature;

/// Runs the gameplay systems and then tells the views what changed. Cleaning up empties every collector, so a change
/// made after the system that watches it has run in the same tick is never seen by that system.
class BaseSystemsModel : public ISystemsModel {
public:
    BaseSystemsModel(PreExecuteFeature& preExecute, ExecuteFeature& execute, PlayerEventSystems& playerEvents,
                     ItemEventSystems& itemEvents, ObstacleEventSystems& obstacleEvents,
                     DiseaseEventSystems& diseaseEvents, BonusEventSystems& bonusEvents,
                     EffectEventSystems& effectEvents);

    void Initialize() final { _allSystems.Initialize(); }
    void Dispose() final { _allSystems.Deactivate(); }
    void PreExecute() final { _preExecuteSystems.Execute(); }
    void Execute() final { _executeSystems.Execute(); }
    void Cleanup() final;

private:
    engine::Feature _preExecuteSystems;
    /// The gameplay systems, followed by the event groups.
    engine::Feature _executeSystems;
    engine::Feature _allSystems;
};

} // namespace game
