/*
 * Turns signals from the run, the economy and the menus into calls on the header's context.
 * Construct injects the dependencies, builds the progress bar and the awards from them,
 * subscribes, and then reads the starting values straight from the player data. After that,
 * handlers pass on the number in their signal or read the shared state anew, and OnScreenChange
 * decides which parts are in sight. The last mission is kept so that its notice can be filled
 * again when the language changes. Moves of the bar go through SetActiveGenericTab, which drops
 * them during the early tutorial.
 */
#include "screens/header/HeaderUIContextController.h"

#include "core/signals/AchievementSignals.h"
#include "core/signals/ContactSignals.h"
#include "core/signals/EconomySignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/ModaleWindowSignals.h"
#include "core/signals/PlayServicesSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/StringExtensions.h"
#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/container/Container.h"
#include "engine/render/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "level/tutorial/TutorialData.h"
#include "progress/PlayerData.h"
#include "progress/language/LocalizationManager.h"
#include "progress/levels/PlayerLevelsData.h"
#include "screens/SpritesContainerView.h"
#include "screens/badges/Badges.h"
#include "screens/header/HeaderUIContext.h"

namespace game {
namespace {

// How long the bar slides on pause, in the store, on the patient tablet and when a run is about to
// end. Entering a run uses the longer time below.
constexpr float BarSeconds = 0.3f;
constexpr float BarLeavesRunSeconds = 0.4f;
// A wait before the score panel's slide, not the length of it.
constexpr float ScorePanelDelay = 0.2f;
/// The mission notice has the score panel's place for this long.
constexpr float ScorePanelDelayAfterMission = 4;

} // namespace

void HeaderUIContextController::Load(engine::Fields& fields) {
    fields.Require("LevelProgressDiseasePanelObject", _levelProgressDiseasePanelObject);
    fields.Require("LevelProgressPointerAnimator", _levelProgressPointerAnimator);
}

// Load must have run, since both objects it finds are dereferenced here. Injection comes first
// because the progress bar and the awards are made from injected objects, and both must exist
// before a signal can reach a handler that uses them.
void HeaderUIContextController::Construct(engine::Container& container) {
    container.Inject(_context, _coreStateData, _playerData, _levelsData, _counters, _tutorialData, _settings, _sprites,
                     _localization, _texts, _asyncProcessor, _log);
    _progressBar.emplace(*_context, container.Resolve<HeaderProgressDiseaseItemView::Pool>(), GetEngine().Tweens(),
                         *_levelProgressDiseasePanelObject, *_levelProgressPointerAnimator);
    _awards.emplace(*_context, *_coreStateData, *_tutorialData, *_sprites, *_texts);
    auto& bus = container.Resolve<engine::SignalBus>();
    SubscribeToCounters(bus);
    SubscribeToRun(bus);
    SubscribeToMenus(bus);

    _context->Show();
    // The counters' signals bring a number only when one is sent, so the starting numbers are read
    // here.
    ShowBalances();
    ShowAchievementsOnceUnlocked();
    _context->SetBestScore(_playerData->BestScore());
    _asyncProcessor->StartRoutine(Utils::WaitForFrame([this] { _context->SetActiveBackButton(false, true); }));
}

void HeaderUIContextController::SubscribeToCounters(engine::SignalBus& bus) {
    _subscriptions.Add<SignalCoreBestScore>(bus, [this](const auto& best) { _context->SetBestScore(best.BestScore); });
    _subscriptions.Add<SignalCoreUpdateScore>(bus, [this](const auto& run) { _context->SetCurrentScore(run.Score); });
    _subscriptions.Add<SignalCoreUpdateTablets>(bus, [this](const auto& now) { _context->SetTabletsCount(now.Count); });
    _subscriptions.Add<SignalCoreUpdatePanaceas>(bus,
                                                 [this](const auto& now) { _context->SetPanaceasCount(now.Count); });
    _subscriptions.Add<SignalCoreUpdateFlashers>(bus, [this](const auto& now) {
        // The text takes the count from the signal but the hint reads the player data, so the two
        // agree only if the data is updated before the signal is sent.
        _context->SetFlashersCount(now.Count);
        UpdateLowFlashersHint();
    });
}

void HeaderUIContextController::SubscribeToRun(engine::SignalBus& bus) {
    _subscriptions.Add<SignalCoreStateChange>(bus,
                                              [this] { _context->IsRunUnderWay.Set(_coreStateData->IsRunMoving()); });
    // A level's run is under way once its card has been swiped away.
    _subscriptions.Add<SignalMenuPatientTabletDismiss>(bus, [this] {
        // With no opening tablet up the property stays as it is. The next state change writes it
        // again from IsRunMoving.
        if (_coreStateData->IsOpeningTabletUp())
            _context->IsRunUnderWay.Set(true);
    });
    _subscriptions.Add<SignalCoreGameStart>(bus, [this](const auto& start) { OnGameStart(start.GameType); });
    _subscriptions.Add<SignalGameShowMission>(bus, [this](const auto& mission) { OnShowMission(mission); });
    _subscriptions.Add<SignalGamePlayerImpactDisease>(bus, [this] {
        // The hit has been counted by the end of the frame.
        _asyncProcessor->StartRoutine(
            Utils::WaitForFrameEnd([this] { _progressBar->Advance(_counters->PathogensEradicatedCount); }));
    });
    // The mission's place is where the tricks are announced, so it gives way to them.
    _subscriptions.Add<SignalGamePlayerAir>(bus, [this] { _context->HideMissionPanel(); });
    _subscriptions.Add<SignalGamePlayerSpin>(bus, [this] { _context->HideMissionPanel(); });
    _subscriptions.Add<SignalCoreAchievementComplete>(bus,
                                                      [this](const auto& done) { _awards->Add(*done.Achievement); });
    _subscriptions.Add<SignalCoreLevelComplete>(bus, [this] { ShowBalances(); });
    _subscriptions.Add<SignalCoreGameOverPrepare>(bus, [this] {
        SetActiveGenericTab(false, BarSeconds);
        CancelInRunPanels();
    });
    _subscriptions.Add<SignalCoreGameOver>(bus, [this] { OnGameOver(); });
}

void HeaderUIContextController::SubscribeToMenus(engine::SignalBus& bus) {
    _subscriptions.Add<SignalCoreGameServicesAvailable>(bus, [this] { _context->IsShowButtonLeaderboards.Set(true); });
    _subscriptions.Add<SignalMenuStateChange>(bus, [this](const auto& change) {
        OnScreenChange(change.CurrentContextType);
        _awards->Refresh();
    });
    _subscriptions.Add<SignalMenuPatientTabletDeactivate>(bus, [this] { OnPatientTabletDeactivate(); });
    _subscriptions.Add<SignalMenuSetActiveModaleWindow>(bus, [this] {
        // The settings window may have erased the best score.
        _context->SetBestScore(_playerData->BestScore());
        // The window's state is recorded by the end of the frame.
        _asyncProcessor->StartRoutine(Utils::WaitForFrameEnd([this] { _awards->Refresh(); }));
    });
    _subscriptions.Add<SignalCoreChangeLanguage>(bus, [this] { FillMissionPanel(); });
    _subscriptions.Add<SignalMenuUpdateMainMenuNotifications>(bus, [this](const auto& update) {
        _context->IsShowLabelAwardAchievement.Set(
            IsBadgeShowing(*update.NotificationsPrefsList, MainMenuNotificationId::AwardAchievement));
    });
}

// Only the new screen counts, not the one before it, so a case has to move each part whose place
// matters there. Screens without a case leave the header as it was.
void HeaderUIContextController::OnScreenChange(BaseUIContextType screen) {
    switch (screen) {
    case BaseUIContextType::MainMenuContext:
        _context->SetBestScore(_playerData->BestScore());
        // A duration of 0 puts the bar in place without a slide, and the score panel below leaves
        // immediately too, while the back button is not asked to be instant.
        SetActiveGenericTab(true, 0);
        _context->SetActiveBackButton(false, false);
        _context->SetActiveScorePanel(false, 0, true);
        // Before the first run there is no result to show, so both texts are left alone.
        if (_isFirstGameStarted) {
            _context->SetActiveScoreText(true);
            _context->SetActiveResultText(true);
        }
        break;
    case BaseUIContextType::InGameMenuContext:
        SetActiveGenericTab(false, BarLeavesRunSeconds);
        _context->SetActiveResultText(false);
        _context->SetActiveScorePanel(true, ScorePanelDelay);
        break;
    case BaseUIContextType::PauseContext:
        // The bar has been away during the run, so its numbers are refreshed before it slides back
        // in.
        ShowBalances();
        SetActiveGenericTab(true, BarSeconds);
        _context->SetActiveScorePanel(true, ScorePanelDelay);
        break;
    case BaseUIContextType::PatientTablet:
        _context->SetActiveScorePanel(false, ScorePanelDelay);
        // The bar is sent away only when the tablet comes up as a run is ending. Otherwise it
        // stays where the last screen left it.
        if (_coreStateData->StateType == CoreStateType::PreparingGameOver)
            SetActiveGenericTab(false, BarSeconds);
        // The hint looks at CurrentUIContext and not at `screen`, so the state data must already
        // name the patient tablet when the signal arrives.
        UpdateLowFlashersHint();
        break;
    case BaseUIContextType::Store:
        SetActiveGenericTab(true, BarSeconds);
        _context->SetActiveScorePanel(false, ScorePanelDelay);
        break;
    default:
        break;
    }
}

// Resets the header for a new run. The counters must already hold the level's target, as the
// progress bar is filled from it. Only a run that is not a level brings in the score panel here; a
// level's comes with the in-game screen or once its tablet is gone.
void HeaderUIContextController::OnGameStart(GameType gameType) {
    if (gameType == GameType::Level) {
        // LevelId counts from 0 and must lie within LevelsDataList, while the player sees it
        // counted from 1: LevelId 4 takes the fifth entry and is shown as level 5.
        const LevelData& level = _settings->LevelsDataList[_levelsData->LevelId];
        _context->SetLevel(_levelsData->LevelId + 1);
        _context->ColorLevelProgressSlider.Set(level.DiseaseThemeColor);
        _progressBar->Fill(_counters->PathogensToEradicateCount, _sprites->GetDiseaseIcon(level.DiseaseType));
    } else {
        _context->SetActiveScorePanel(true, ScorePanelDelay);
    }
    // Instant, so that the bar does not visibly run back from where the last run left it.
    _context->SetCurrentDistanceSliderValue(0, true);
    _context->SetCurrentScore(0);
    _context->SetActiveScoreText(true);
    _context->IsShowLevelScorePanel.Set(gameType == GameType::Level);
    _isFirstGameStarted = true;
}

void HeaderUIContextController::OnPatientTabletDeactivate() {
    // The screen has changed already, so this replaces the slide that the HUD's entry asked for.
    if (_coreStateData->StateType == CoreStateType::Pause || _coreStateData->StateType == CoreStateType::Play)
        _context->SetActiveScorePanel(true, ScorePanelDelayAfterMission);
    // Outside the condition, because the hint belongs to the tablet and must go with it whatever
    // state the game is in.
    _context->IsShowLowFlashersCount.Set(false);
}

// The mission is stored and its notice filled even when it is not to be shown now, so the texts
// are ready for later. Storing comes first because FillMissionPanel reads only `_mission`.
void HeaderUIContextController::OnShowMission(const SignalGameShowMission& mission) {
    _mission = mission;
    FillMissionPanel();
    if (mission.IsShowMissionPanel)
        _context->ShowMissionPanel();
}

// The unlocking is tested again because the tutorial may have moved on since Construct, the only
// other place that tests it.
void HeaderUIContextController::OnGameOver() {
    _progressBar->Clear();
    CancelInRunPanels();
    ShowAchievementsOnceUnlocked();
}

// Relies on the order of TutorialStepType: at FlashersGift itself the achievements are still
// hidden, and they appear from the next step on.
void HeaderUIContextController::ShowAchievementsOnceUnlocked() {
    _context->IsShowAchievements.Set(_tutorialData->CurrentStepType > TutorialStepType::FlashersGift);
}

// Up to and including the FlasherActivation step a call is logged but has no effect, whether it
// asks to show the bar or to hide it. The log therefore tells what was asked for, not what
// happened.
void HeaderUIContextController::SetActiveGenericTab(bool isActive, float animationDuration) {
    _log->Info("HeaderUIContextController->SetActiveTabletsTab. isActive: {}. animDuration: {}",
               isActive ? "True" : "False", animationDuration);
    if (_tutorialData->CurrentStepType > TutorialStepType::FlasherActivation)
        _context->SetActiveGenericTab(isActive, animationDuration);
}

void HeaderUIContextController::ShowBalances() {
    _context->SetTabletsCount(_playerData->TabletsCount());
    _context->SetPanaceasCount(_playerData->PanaceasCount());
    _context->SetFlashersCount(_playerData->FlashersCount());
}

// The hint needs the tablet on screen, less than half a pack of flashers left, and tablets enough
// for a whole pack. Dividing by 2.0 keeps the fraction: with a pack of 5 the limit is 2.5, so 2
// flashers bring up the hint and 3 do not, whereas whole-number division would already refuse at
// 2. At a price of 10, that pack calls for 50 tablets.
void HeaderUIContextController::UpdateLowFlashersHint() {
    const int pack = _settings->FlashersPackAmount;
    _context->IsShowLowFlashersCount.Set(_coreStateData->CurrentUIContext == BaseUIContextType::PatientTablet &&
                                         _playerData->FlashersCount() < pack / 2.0 &&
                                         _playerData->IsEnoughTablets(pack * _settings->FlasherPrice));
}

// Looks up the icon and the title anew from the stored mission, so it serves a new mission and a
// change of language alike. Before the first mission there is nothing to fill.
void HeaderUIContextController::FillMissionPanel() {
    if (!_mission)
        return;
    std::string title = _localization->GetMissionTitle(_mission->MissionType);
    // This title has a place for a number. With 12 pathogens, "12" is put into the text, and the
    // number itself is then passed along so that the wording can be fitted to it.
    if (_mission->MissionType == MissionType::Complete_Level) {
        const int count = _counters->PathogensToEradicateCount;
        title = _localization->GetPathogensDeclension(StringExtensions::Format(title, {std::to_string(count)}), count);
    }
    _context->InitMissionPanel(_sprites->GetMissionIcon(_mission->MissionType), title, _mission->TabletsReward,
                               _mission->PanaceaReward);
}

// A delay of 0 starts the score panel on its way out without the usual wait. `_mission` is kept,
// so a later change of language still refills the hidden notice.
void HeaderUIContextController::CancelInRunPanels() {
    ShowBalances();
    _context->SetActiveScorePanel(false, 0);
    _context->HideMissionPanel();
}

} // namespace game
