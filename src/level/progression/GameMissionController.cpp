/*
 * Publishes the current level's mission and rewards when the patient tablet closes during a run.
 * One flag links the signals: the signal before a start raises it, and a completed level or the
 * opening of the game-over window lowers it, so a tablet closed after either announces nothing.
 */
#include "level/progression/GameMissionController.h"

#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/base/Log.h"
#include "level/GameControllerSettings.h"
#include "level/tutorial/TutorialData.h"
#include "progress/levels/PlayerLevelsData.h"

namespace game {

GameMissionController::GameMissionController(engine::SignalBus& signalBus, const GameControllerSettings& settings,
                                             const TutorialData& tutorialData, const PlayerLevelsData& levelsData,
                                             engine::Log& log)
    : _signalBus(signalBus), _settings(settings), _tutorialData(tutorialData), _levelsData(levelsData) {
    log.Info("GameMissionController->()");
    _subscriptions.Add<SignalCorePreGameStart>(signalBus, [this] { _isJustStartLevel = true; });
    _subscriptions.Add<SignalCoreLevelComplete>(signalBus, [this] { _isJustStartLevel = false; });
    _subscriptions.Add<SignalMenuPatientTabletDeactivate>(signalBus, [this] { OnPatientTabletDeactivate(); });
    _subscriptions.Add<SignalCoreGameOverPrepare>(signalBus, [this] { _isJustStartLevel = false; });
}

// The flag stays raised after publishing, so closing the tablet again in the same run announces
// the mission again.
void GameMissionController::OnPatientTabletDeactivate() {
    if (!_isJustStartLevel)
        return;
    const LevelData& level = _settings.LevelsDataList[_levelsData.LevelId];
    // The mission is published whatever the tutorial step; only the panel waits. That test relies
    // on the order of the `TutorialStepType` values: at `FlasherActivation` itself it is still
    // false.
    _signalBus.Publish(SignalGameShowMission{.MissionType = MissionType::Complete_Level,
                                             .TabletsReward = level.LevelCompleteTabletsCount,
                                             .PanaceaReward = level.LevelCompletePanaceaCount,
                                             .IsShowMissionPanel =
                                                 _tutorialData.CurrentStepType > TutorialStepType::FlasherActivation});
}

} // namespace game
