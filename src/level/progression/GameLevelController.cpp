/*
 * Moves the player between levels and keeps a patient in each level's row. The constructor fills
 * the rows before it subscribes; after that a level start counts an attempt and sets the target,
 * and a game over with a dead patient replaces that patient. Completion and the menu both change
 * the level through `SelectLevel`. `LevelId` indexes the settings' level list as well as the
 * player's rows, so it must be valid in both.
 */
#include "level/progression/GameLevelController.h"

#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "entities/Contexts.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "progress/language/LocalizationManager.h"
#include "progress/levels/PlayerLevelsData.h"

namespace game {
namespace {

constexpr int YoungestAge = 14;
constexpr int OldestAge = 59;

} // namespace

GameLevelController::GameLevelController(engine::SignalBus& signalBus, const GameControllerSettings& settings,
                                         const CoreStateData& coreStateData, GameCountersData& counters,
                                         Contexts& contexts, PlayerLevelsData& levelsData,
                                         const LocalizationManager& localization, engine::Random& random,
                                         engine::Log& log)
    : _signalBus(signalBus),
      _settings(settings),
      _counters(counters),
      _contexts(contexts),
      _levelsData(levelsData),
      _localization(localization),
      _random(random),
      _log(log),
      _maxLevelId(static_cast<int>(settings.LevelsDataList.size()) - 1) {
    _log.Info("GameLevelController->()");
    FillRows();
    _subscriptions.Add<SignalCorePreGameStart>(signalBus, [this](const auto& start) {
        if (start.GameType == GameType::Level)
            OnLevelStart();
    });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this, &coreStateData] {
        if (coreStateData.IsPatientDead)
            ReplacePatient();
    });
    _subscriptions.Add<SignalMenuClickChangeLevel>(signalBus, [this](const auto& click) { ChangeLevel(click.IsNext); });
}

// The patient is replaced first, while `LevelId` still points at the completed level.
// `GoToNextLevel` runs as the signal is being built, so `SignalCoreChangeLevel` goes out before
// `SignalCoreLevelComplete`. Their `IsFinal` differ: with 10 levels, completing level 8 sends true
// in the former, as level 9 is the last, and false in the latter.
void GameLevelController::CompleteLevel() {
    ReplacePatient();
    _contexts.Game().CreateEntity().SetLevelComplete(true);
    _signalBus.Publish(SignalCoreLevelComplete{.IsFinal = !GoToNextLevel()});
    _levelsData.ResetAttempts();
}

void GameLevelController::OnLevelStart() {
    _levelsData.IncreaseAttempts();
    _counters.PathogensToEradicateCount = _settings.LevelsDataList[_levelsData.LevelId].CompleteDiseaseEradicateCount;
}

void GameLevelController::ChangeLevel(bool isNext) {
    const int levelId = _levelsData.LevelId + (isNext ? 1 : -1);
    // The limit is the player's own rows, not the settings, so the menu reaches only levels
    // already unlocked. With 3 rows, next from level 2 gives 3 and is ignored.
    if (levelId >= 0 && levelId < std::ssize(_levelsData.LevelsDataList))
        SelectLevel(levelId);
}

bool GameLevelController::GoToNextLevel() {
    const int completedId = _levelsData.LevelId;
    if (completedId == _maxLevelId)
        return false;
    SelectLevel(completedId + 1);
    _log.Info("GameLevelController->GoToNextLevel. current: {}. next: {}", completedId, _levelsData.LevelId);
    return true;
}

void GameLevelController::SelectLevel(int levelId) {
    // `FillRows` compares this id with the row count, so it must be set first; the new level then
    // has its row before the signal goes out.
    _levelsData.LevelId = levelId;
    FillRows();
    _levelsData.Save();
    _signalBus.Publish(SignalCoreChangeLevel{.IsFinal = levelId == _maxLevelId});
}

void GameLevelController::FillRows() {
    auto& rows = _levelsData.LevelsDataList;
    // Only an id exactly one past the end adds a row: with 3 rows, moving on from level 2 to 3
    // adds the fourth, while returning to an earlier level adds none.
    if (_levelsData.LevelId == std::ssize(rows))
        rows.emplace_back();
    for (PlayerLevelData& row : rows) {
        if (row.PatientName.empty())
            AdmitPatient(row);
    }
}

void GameLevelController::ReplacePatient() {
    AdmitPatient(_levelsData.LevelsDataList[_levelsData.LevelId]);
}

void GameLevelController::AdmitPatient(PlayerLevelData& row) {
    // The gender is drawn first because the name depends on it.
    row.GenderType = _random.Range(0, 2) == 0 ? GenderType::Female : GenderType::Male;
    row.PatientName = _localization.GetRandomName(row.GenderType, false);
    row.Age = _random.Range(YoungestAge, OldestAge + 1);
    _levelsData.Save();
}

} // namespace game
