/*
 * Runs the patient's card through its cycle around a level run. A level start fills in the patient
 * and raises the card; a completed level or a finished reanimation raises it again with the
 * results. ActivatePanel arms a pan recognizer after a short delay, OnDrag tells a tap from a
 * swipe, and DeactivatePanel sends the card away and publishes one signal at once and another when
 * it has gone. The _isPanelActive flag keeps a second activation from disturbing a card that is
 * already up.
 */
#include "screens/patient/PatientTabletUIContextController.h"

#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/StringExtensions.h"
#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/container/Container.h"
#include "engine/data/Fields.h"
#include "engine/input/Gestures.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "progress/language/LocalizationManager.h"
#include "progress/levels/PlayerLevelsData.h"
#include "screens/SpritesContainerView.h"
#include "screens/appear/OnEnableView.h"
#include "screens/patient/PatientTabletUIContext.h"

namespace game {
namespace {

// Seconds of real time.
constexpr float MoveDuration = 0.4f;
constexpr float OpeningArmDelay = 0.4f;
constexpr float ResultArmDelay = 0.3f;
constexpr float HintDelay = 10;
constexpr float SuccessDelay = 2;
/// How long a touch may still become a swipe.
constexpr float TapDelay = 0.15f;
// Slightly longer than the leaving animation, which takes 0.2 * 0.4 + 0.4 = 0.48 s, so the final
// signal comes after the card has left.
constexpr float GoneDelay = 0.5f;

/// The movement in one report, in screen units, that makes a touch a swipe.
constexpr float MinSwipe = 1;

using Timing = PatientTabletUIContext::Timing;
constexpr Timing TabletsTiming{.Duration = 0.3f, .Delay = 0.8f};
constexpr Timing PanaceasTiming{.Duration = 0.3f, .Delay = 1.1f};
constexpr Timing ExtraScoreTiming{.Duration = 0.3f, .Delay = 1.9f};
constexpr Timing RewardTiming{.Duration = 0.5f, .Delay = 3.3f};

} // namespace

void PatientTabletUIContextController::Load(engine::Fields& fields) {
    engine::SceneObject* transformContext = nullptr;
    fields.Require("TransformContext", transformContext);
    _contextEnablesViewsArray = transformContext->GetComponentsInChildren<OnEnableView>();
}

void PatientTabletUIContextController::Construct(engine::Container& container) {
    container.Inject(_context, _signalBus, _coreStateData, _spritesContainerView, _gameSettings, _gameCountersData,
                     _asyncProcessor, _currentLevelData, _localization, _texts, _gestures, _tweens, _log);
    // Subscribing needs the signal bus, so it has to come after the injection.
    _subscriptions.Add<SignalCoreGameStart>(*_signalBus, [this](const auto& start) {
        if (start.GameType == GameType::Level)
            OnLevelStart();
    });
    _subscriptions.Add<SignalCoreLevelComplete>(*_signalBus,
                                                [this](const auto& level) { OnLevelComplete(level.IsFinal); });
    _subscriptions.Add<SignalCoreReanimationFinish>(*_signalBus, [this] {
        if (_coreStateData->GameType == GameType::Level)
            ShowResult(false);
    });
    // The settings can be opened over the opening card.
    _subscriptions.Add<SignalCoreChangeLanguage>(*_signalBus, [this] {
        // The result card is left as it is: after a completed level the stored level may already
        // be the next one, and a refresh would show the wrong patient.
        if (_isPanelActive && !_context->IsShowComplete.Get())
            UpdateDisease();
    });
}

// Signal handlers and the pan callback capture this object, so both are released here.
void PatientTabletUIContextController::Dispose() {
    _subscriptions.Clear();
    _dragRecognizer = {};
}

void PatientTabletUIContextController::OnLevelStart() {
    UpdateDisease();
    _context->IsShowComplete.Set(false);
    _context->IsShowSuccessComplete.Set(false);
    _context->ResetCounters();
    // The tween is kept so that dismissing the card earlier can cancel the hint.
    _delayTouchToContinueActivateTween.Replace(
        After(HintDelay, [this] { _context->IsShowTextTouchToContinue.Set(true); }));
    ActivatePanel(OpeningArmDelay);
}

void PatientTabletUIContextController::UpdateDisease() {
    const PlayerLevelsData& level = *_currentLevelData;
    const DiseaseType disease = _gameSettings->LevelsDataList[level.LevelId].DiseaseType;
    const bool isFemale = level.GenderType() == GenderType::Female;
    _context->Init(level.Attempt(), _texts->Localize(level.PatientName()), level.Age(),
                   isFemale ? _spritesContainerView->IconGenderFemale : _spritesContainerView->IconGenderMale,
                   _localization->GetDiseaseName(disease));
    _context->IsFemale.Set(isFemale);
    _context->IconDisease.Set(_spritesContainerView->GetDiseaseIcon(disease));
    _context->TextInterestingFact.Set(_localization->GetRandomDiseaseFact(disease, level.Attempt()));
}

// The result waits for two seconds of real time. ShowResult has to run before CountRewards, whose
// counters carry on from the totals that the first ones reach.
void PatientTabletUIContextController::OnLevelComplete(bool isFinal) {
    After(SuccessDelay, [this, isFinal] {
        ShowResult(true);
        CountRewards(isFinal);
    });
}

void PatientTabletUIContextController::ShowResult(bool isSuccess) {
    // The outcome is set before the result is shown, so that whatever reacts to the second
    // property already finds the right outcome.
    _context->IsShowSuccessComplete.Set(isSuccess);
    _context->IsShowComplete.Set(true);
    ActivatePanel(ResultArmDelay);
    _context->ActivateTabletCounter(0, _gameCountersData->CurrentTabletsCount, TabletsTiming);
    _context->ActivatePanaceaCounter(0, _gameCountersData->CurrentPanaceaCount(), PanaceasTiming);
}

// Orders all the reward counters at once and leaves the sequence to their delays. With 20 tablets
// collected, an extra score of 5 and a reward of 100, the tablets text goes from 0 to 20 in
// ShowResult, then from 20 to 25 and from 25 to 125 here, while the extra score and the reward run
// down to zero beside it.
void PatientTabletUIContextController::CountRewards(bool isFinal) {
    const int collected = _gameCountersData->CurrentTabletsCount;
    const int extraScore = _gameCountersData->ExtraScore;
    _context->ActivateExtraScoreCounter(extraScore, ExtraScoreTiming);
    _context->ActivateTabletCounter(collected, collected + extraScore, ExtraScoreTiming);

    // The stored level has moved on already, unless there is none to move on to.
    const int completedId = std::max(_currentLevelData->LevelId - (isFinal ? 0 : 1), 0);
    // If the stored index is 4 after an ordinary level, the completed one is 3. After the final
    // level the index has not moved and is used as it is. The lower bound of 0 keeps the index
    // from becoming negative.
    const LevelData& level = _gameSettings->LevelsDataList[completedId];
    const int reward = level.LevelCompleteTabletsCount;
    _context->ActivateLevelCompleteTabletsCounter(reward, RewardTiming);
    _context->ActivateTabletCounter(collected + extraScore, collected + extraScore + reward, RewardTiming);
    // The level's panaceas join those collected, as they do in the balance.
    const int panaceas = _gameCountersData->CurrentPanaceaCount();
    _context->ActivatePanaceaCounter(panaceas, panaceas + level.LevelCompletePanaceaCount, RewardTiming);
}

void PatientTabletUIContextController::ActivatePanel(float delayDeactivatePossible) {
    // Going on would throw the visible card back to its starting place and arm a second
    // recognizer.
    if (_isPanelActive) {
        _log->Error("PatientTabletUIContextController->ActivatePanel. Error: panel already active1");
        return;
    }
    _isPanelActive = true;
    _log->Info("PatientTabletUIContextController->ActivatePanel.");
    // Until the delay has passed there is no recognizer, so touches cannot dismiss the card.
    After(delayDeactivatePossible,
          [this] { _dragRecognizer = _gestures->AddPan(1, [this](const auto& gesture) { OnDrag(gesture); }); });
    _context->ResetTabletPanel();
    _context->SetActiveTabletPanel(true, MoveDuration);
    // The views are switched on for the activation only; the routine started next switches them
    // off again.
    SetActiveOnEnablesView(true);
    _asyncProcessor->StartRoutine(Utils::WaitForFrame([this] { SetActiveOnEnablesView(false); }));
}

void PatientTabletUIContextController::OnDrag(const engine::GestureUpdate& gesture) {
    // The header can open the store or a window while the card is up.
    const bool isCovered = !_context->IsShow.Get() || _coreStateData->IsShowModaleWindow;
    if (isCovered || gesture.State != engine::GestureState::Executing)
        return;
    // A report of (0.6, 0.8) has length 1 and dismisses the card at once in that direction. A
    // smaller one only sets the tap timer, and a larger report that follows before it ends still
    // makes the touch a swipe.
    if (glm::length(gesture.Delta) >= MinSwipe)
        DeactivatePanel(gesture.Delta);
    else
        _delayDeactivatePanelTween.Replace(After(TapDelay, [this] { DeactivatePanel({0, 0}); }));
}

void PatientTabletUIContextController::DeactivatePanel(engine::Vec2 moveDelta) {
    _isPanelActive = false;
    _log->Info("PatientTabletUIContextController->DeactivatePanel. moveDelta: ({:.1f}, {:.1f})", moveDelta.x,
               moveDelta.y);
    // A tap timer left running would dismiss the card a second time and publish both signals
    // again.
    _delayDeactivatePanelTween.Kill();
    _delayTouchToContinueActivateTween.Kill();
    _dragRecognizer = {};
    // The target has to be set before the animation is built, because SetActiveTabletPanel reads
    // it at once.
    _context->SetDeactivatePosition(moveDelta);
    _context->SetActiveTabletPanel(false, MoveDuration);
    _context->IsShowTextTouchToContinue.Set(false);
    _signalBus->Publish<SignalMenuPatientTabletDismiss>();
    // The state type is read when the delay ends, so a change of state made in response to the
    // dismiss signal is included.
    After(GoneDelay, [this] {
        _signalBus->Publish(SignalMenuPatientTabletDeactivate{.CoreStateType = _coreStateData->StateType});
    });
}

// Views that do not allow being disabled are skipped in both directions.
void PatientTabletUIContextController::SetActiveOnEnablesView(bool isActive) {
    for (OnEnableView* view : _contextEnablesViewsArray) {
        if (view->IsCanDisableComponent())
            view->SetEnabled(isActive);
    }
}

// Callers that may need to cancel the call keep the returned tween; the others let it run out.
engine::Tween PatientTabletUIContextController::After(float seconds, engine::Tween::Callback callback) {
    return _tweens->DelayedCall(seconds, std::move(callback)).SetUnscaled();
}

} // namespace game
