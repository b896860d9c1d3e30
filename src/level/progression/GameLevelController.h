#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace engine {
class Random;
} // namespace engine

namespace game {

class Contexts;
class GameCountersData;
class LocalizationManager;
class PlayerLevelsData;
struct CoreStateData;
struct GameControllerSettings;
struct PlayerLevelData;

/// Keeps the player's way through the levels: which one is current, the attempts at it, and each level's patient.
class GameLevelController final : public engine::Disposable {
public:
    GameLevelController(engine::SignalBus& signalBus, const GameControllerSettings& settings,
                        const CoreStateData& coreStateData, GameCountersData& counters, Contexts& contexts,
                        PlayerLevelsData& levelsData, const LocalizationManager& localization, engine::Random& random,
                        engine::Log& log);

    /// The patient is cured: moves on to the next level, unlocking it if need be, and announces the success.
    void CompleteLevel();

    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnLevelStart();
    void ChangeLevel(bool isNext);
    /// False when the current level is the last.
    bool GoToNextLevel();
    void SelectLevel(int levelId);
    /// Gives the current level a row, and every row a patient.
    void FillRows();
    void ReplacePatient();
    void AdmitPatient(PlayerLevelData& row);

    engine::SignalBus& _signalBus;
    const GameControllerSettings& _settings;
    GameCountersData& _counters;
    Contexts& _contexts;
    PlayerLevelsData& _levelsData;
    const LocalizationManager& _localization;
    engine::Random& _random;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;
    int _maxLevelId;
};

} // namespace game
