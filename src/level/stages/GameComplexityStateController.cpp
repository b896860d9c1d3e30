/*
 * Keeps the difficulty stage of a run in step with its move score. Score signals drive
 * UpdateComplexityState, which enters stage 0 when no stage exists and otherwise moves on once the
 * end distance is reached. EnterStage builds the new state inside the shared
 * GameComplexityStateData and then publishes a pointer to it. Game over empties that slot, so the
 * next accepted score signal starts again from stage 0.
 */
#include "level/stages/GameComplexityStateController.h"

#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "level/GameControllerSettings.h"
#include "level/stages/GameComplexityStateData.h"
#include "level/tutorial/TutorialData.h"
#include "progress/levels/PlayerLevelsData.h"

namespace game {

GameComplexityStateController::GameComplexityStateController(
    engine::SignalBus& signalBus, GameComplexityStateData& stateData, const CoreStateData& coreStateData,
    const GameControllerSettings& settings, const PlayerLevelsData& levelsData, const TutorialData& tutorialData,
    engine::Random& random, engine::Log& log)
    : _signalBus(signalBus),
      _stateData(stateData),
      _coreStateData(coreStateData),
      _settings(settings),
      _levelsData(levelsData),
      _tutorialData(tutorialData),
      _random(random),
      _log(log) {
    _log.Info("GameStateController->()");
    // A score of 0 is let through even without an increase, so that a run has its first stage
    // before any metre is covered.
    _subscriptions.Add<SignalCoreUpdateScore>(signalBus, [this](const auto& score) {
        if (score.IsIncreaseMoveScore || score.MoveScore == 0)
            UpdateComplexityState(score.MoveScore);
    });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { _stateData.ComplexityState.reset(); });
}

// Moves on by one stage per call, even if the score has passed several ends. With ends at 100 and
// 200, a score of 250 in stage 0 enters stage 1 now and stage 2 on the next accepted signal.
void GameComplexityStateController::UpdateComplexityState(int moveScore) {
    const auto& stage = _stateData.ComplexityState;
    if (!stage)
        EnterStage(0);
    else if (moveScore >= stage->EndDistance() && stage->Index() + 1 < GetComplexityStatesCount())
        EnterStage(stage->Index() + 1);
}

void GameComplexityStateController::EnterStage(int index) {
    // The old state is destroyed here, so pointers published for it dangle from now on. The index
    // is passed by value and outlives the stage it was computed from.
    const GameComplexityState& stage = _stateData.ComplexityState.emplace(GetStage(index), index, _random, _log);
    _log.Info("GameComplexityStateController->UpdateComplexityState. currentIndex: {}. endDistance: {}", index,
              stage.EndDistance());
    _signalBus.Publish(SignalCoreUpdateGameComplexity{.ComplexityState = &stage});
}

int GameComplexityStateController::GetComplexityStatesCount() const {
    // Relies on the declared order of TutorialStepType, as does GetStage with its earlier limit.
    const bool isTutorial = _tutorialData.CurrentStepType < TutorialStepType::Complete;
    return static_cast<int>((isTutorial ? _settings.TutorialComplexityDataList : RunStages()).size());
}

// Between the two tutorial limits the count comes from the tutorial's list but the stage from the
// run's, so the index may be too high and is clamped. With five tutorial stages and three run
// stages, index 4 gives the run's stage 2. The list must not be empty, because size() - 1 would
// wrap around.
const GameComplexityData& GameComplexityStateController::GetStage(int index) const {
    const bool isTutorial = _tutorialData.CurrentStepType < TutorialStepType::FirstDisease;
    const Stages& stages = isTutorial ? _settings.TutorialComplexityDataList : RunStages();
    return stages[std::min(static_cast<std::size_t>(index), stages.size() - 1)];
}

const GameComplexityStateController::Stages& GameComplexityStateController::RunStages() const {
    return _coreStateData.GameType == GameType::Level
               ? _settings.LevelsDataList[_levelsData.LevelId].ComplexityDatasList
               : _settings.EndlessComplexityDataList;
}

} // namespace game
