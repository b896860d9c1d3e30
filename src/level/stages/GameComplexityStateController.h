#pragma once

#include <vector>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace engine {
class Random;
} // namespace engine

namespace game {

class PlayerLevelsData;
struct CoreStateData;
struct GameComplexityData;
struct GameComplexityStateData;
struct GameControllerSettings;
struct TutorialData;

/// Leads a run through its difficulty stages, by at most one stage a metre. The last stage never ends.
class GameComplexityStateController final : public engine::Disposable {
public:
    GameComplexityStateController(engine::SignalBus& signalBus, GameComplexityStateData& stateData,
                                  const CoreStateData& coreStateData, const GameControllerSettings& settings,
                                  const PlayerLevelsData& levelsData, const TutorialData& tutorialData,
                                  engine::Random& random, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    using Stages = std::vector<GameComplexityData>;

    void UpdateComplexityState(int moveScore);
    void EnterStage(int index);
    /// The tutorial's list sets the number of stages until the tutorial is complete...
    int GetComplexityStatesCount() const;
    /// ...but supplies them only until the first disease is due.
    const GameComplexityData& GetStage(int index) const;
    /// Those of the current level, or the endless ones.
    const Stages& RunStages() const;

    engine::SignalBus& _signalBus;
    GameComplexityStateData& _stateData;
    const CoreStateData& _coreStateData;
    const GameControllerSettings& _settings;
    const PlayerLevelsData& _levelsData;
    const TutorialData& _tutorialData;
    engine::Random& _random;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;
};

} // namespace game
