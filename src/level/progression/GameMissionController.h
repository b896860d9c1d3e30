#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace game {

class PlayerLevelsData;
struct GameControllerSettings;
struct TutorialData;

/// Announces the level's mission and its reward when the patient tablet is closed at the start of a run.
class GameMissionController final : public engine::Disposable {
public:
    GameMissionController(engine::SignalBus& signalBus, const GameControllerSettings& settings,
                          const TutorialData& tutorialData, const PlayerLevelsData& levelsData, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnPatientTabletDeactivate();

    engine::SignalBus& _signalBus;
    const GameControllerSettings& _settings;
    const TutorialData& _tutorialData;
    const PlayerLevelsData& _levelsData;
    engine::Subscriptions _subscriptions;
    /// A run has started and has been neither won nor lost yet.
    bool _isJustStartLevel = false;
};

} // namespace game
