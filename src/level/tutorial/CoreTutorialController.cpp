/*
 * Turns signals from the menu and the run into steps of the tutorial. A handler compares the
 * current step with what happened and calls `GoToStep`, which closes the last hint, begins the new
 * one, stores the step and announces it. Most hints are a sequence of timed lines, some also wait
 * for a pan, and `EndHint` drops both. Hints in a run slow time down first, and `EndHint` does not
 * undo that: whoever ends such a hint to let play go on must also ask for scale 1.
 */
#include "level/tutorial/CoreTutorialController.h"

#include "core/signals/FlasherSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/signals/TutorialSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "engine/input/Gestures.h"
#include "engine/tween/Tweens.h"
#include "level/tutorial/DoctorScript.h"
#include "level/tutorial/TutorialData.h"
#include "progress/prefs/PrefsManager.h"

namespace game {
namespace {

using enum TutorialStepType;

// Not quite zero: ten real seconds of a hint still move the game on by 0.01 s.
constexpr float VeryLowTimeScale = 0.001f;

// Seconds of real time.
constexpr float SlowDownDuration = 1;
constexpr float ResumeDuration = 0.3f;
constexpr float ResumeAtDragDuration = 0.01f;
/// Of a hint in a run. No drag counts before it, so that one meant for the road does not dismiss the hint unseen.
constexpr float FirstLineTime = 0.5f;

// Factors of the time that the doctor takes to leave.
constexpr float CalmHide = 1;
constexpr float BriskHide = 0.5f;
constexpr float QuickHide = 0.3f;

constexpr int RoadHintMetre = 20;
constexpr int FlasherHintMetre = 30;
constexpr int DiseaseHintMetre = 40;

} // namespace

CoreTutorialController::CoreTutorialController(engine::SignalBus& signalBus, const DoctorScript& script,
                                               PrefsManager& prefsManager, TutorialData& tutorialData,
                                               const CoreStateData& coreStateData, engine::Gestures& gestures,
                                               engine::Tweens& tweens, engine::Log& log)
    : _signalBus(signalBus),
      _script(script),
      _prefsManager(prefsManager),
      _tutorialData(tutorialData),
      _coreStateData(coreStateData),
      _gestures(gestures),
      _tweens(tweens),
      _log(log) {
    // The handlers read the step from `_tutorialData`, so the stored one must be there before the
    // first signal can come.
    _tutorialData.CurrentStepType = _prefsManager.GetTutorialStep();
    SubscribeToScreens();
    SubscribeToRun();
}

void CoreTutorialController::Dispose() {
    _subscriptions.Clear();
    // The recognizer's callback holds `this`, so it must not outlive the controller.
    _dragRecognizer = {};
}

void CoreTutorialController::SubscribeToScreens() {
    _subscriptions.Add<SignalCoreChangeLanguage>(_signalBus, [this](const auto& change) {
        // Only the change at start-up counts, not a language picked later. A player stored at
        // `FlasherActivation` or before goes straight into a level; from `FirstDisease` on the
        // menu stays.
        if (change.IsInitChange && Step() <= FlasherActivation)
            _signalBus.Publish(SignalMenuClickPlay{.GameType = GameType::Level});
    });
    _subscriptions.Add<SignalMenuStateChange>(_signalBus, [this](const auto& change) { OnMenuStateChange(change); });
    _subscriptions.Add<SignalMenuPatientTabletDeactivate>(_signalBus, [this] {
        if (_tutorialActiveSequence)
            EndHint(BriskHide);
    });
    _subscriptions.Add<SignalMenuClickGetGiftFlashers>(_signalBus, [this] { GoToStep(FinalInstruction); });
}

void CoreTutorialController::SubscribeToRun() {
    _subscriptions.Add<SignalCorePreGameStart>(_signalBus, [this] {
        if (Step() == FinalInstruction)
            GoToStep(Complete);
    });
    _subscriptions.Add<SignalGameHpStationInvisible>(_signalBus, [this] {
        // `HpDisplay` itself is included: a run that ended during this hint left that step stored,
        // and the next run has to show the hint again.
        if (Step() <= HpDisplay)
            GoToStep(HpDisplay);
    });
    _subscriptions.Add<SignalGamePlayerFlasherActivate>(_signalBus, [this] {
        if (Step() != FlasherActivation)
            return;
        // `ExplainFlasher` sets neither an end time nor a drag, so the flasher itself must end the
        // hint and restore the time scale. The step stays as it is until the 40 metre mark.
        EndHint(CalmHide);
        SetTimeScale(1, ResumeDuration);
    });
    _subscriptions.Add<SignalCoreUpdateScore>(_signalBus, [this](const auto& score) { OnUpdateScore(score); });
    _subscriptions.Add<SignalCoreStateChange>(_signalBus, [this](const auto& change) { OnCoreStateChange(change); });
    _subscriptions.Add<SignalCoreGameOver>(_signalBus, [this](const auto& gameOver) { OnGameOver(gameOver); });
}

void CoreTutorialController::OnMenuStateChange(const SignalMenuStateChange& change) {
    if (change.CurrentContextType == BaseUIContextType::MainMenuContext && _tutorialActiveSequence)
        EndHint(QuickHide);
    else if (change.CurrentContextType == BaseUIContextType::PatientTablet && Step() == None)
        GoToStep(FirstPatient);
}

// Hints run in unscaled time, which a time scale of 0 would not stop, so a pause has to hold the
// sequence explicitly. Under the opening tablet the doctor goes on talking even in the `Pause`
// state.
void CoreTutorialController::OnCoreStateChange(const SignalCoreStateChange& change) {
    if (change.CoreStateType != CoreStateType::Pause)
        _tutorialActiveSequence.Play();
    else if (!_coreStateData.IsOpeningTabletUp())
        _tutorialActiveSequence.Pause();
}

void CoreTutorialController::OnUpdateScore(const SignalCoreUpdateScore& score) {
    if (_coreStateData.StateType != CoreStateType::Play || !score.IsIncreaseMoveScore)
        return;
    // The marks are matched exactly, so a hint needs an update that reports its very metre. The
    // road hint at 20 leaves the step at `RoadDrag`, which lets the mark at 30 move on to
    // `FlasherActivation`, and that in turn lets 40 move on to `FirstDisease`.
    if (Step() == RoadDrag && score.MoveScore == RoadHintMetre)
        ExplainRoadDrag();
    else if (Step() == RoadDrag && score.MoveScore == FlasherHintMetre)
        GoToStep(FlasherActivation);
    else if (Step() == FlasherActivation && score.MoveScore == DiseaseHintMetre)
        GoToStep(FirstDisease);
}

void CoreTutorialController::OnGameOver(const SignalCoreGameOver& gameOver) {
    if (Step() == Complete)
        return;
    // A hint that waits for a gesture has no sequence left, and would stay over the menu.
    EndHint(QuickHide);
    // Decided by the step that the signal carries. `FlashersGift` has no hint of its own, so it is
    // just stored and announced.
    if (gameOver.CurrentTutorialStepType == FirstDisease)
        GoToStep(FlashersGift);
}

TutorialStepType CoreTutorialController::Step() const {
    return _tutorialData.CurrentStepType;
}

void CoreTutorialController::GoToStep(TutorialStepType step) {
    // A fast vehicle can roll into the next step while time is still slowing down for the last one.
    EndHint(CalmHide);
    // Has to follow `EndHint`, which would kill the new sequence and recognizer.
    BeginHint(step);
    _log.Info("CoreTutorialController->GoToStep: {}", step);
    _prefsManager.SetTutorialStep(step);
    // Set before the signal goes out, so that a listener reading `_tutorialData` finds the new
    // step.
    _tutorialData.CurrentStepType = step;
    _signalBus.Publish(SignalCoreGoToTutorialStep{.TutorialStepType = step});
}

void CoreTutorialController::BeginHint(TutorialStepType step) {
    switch (step) {
    case FirstPatient:
        return IntroducePatient();
    case HpDisplay:
        return ExplainHpDisplay();
    case FlasherActivation:
        return ExplainFlasher();
    case FirstDisease:
        return ExplainDisease();
    case FinalInstruction:
        return SayFarewell();
    // `RoadDrag` lands here too: its hint waits for the 20 metre mark in `OnUpdateScore`.
    default:
        return;
    }
}

void CoreTutorialController::IntroducePatient() {
    // The sequence must exist before `SayAt` adds to it. Callbacks are placed by time and not by
    // order of insertion, so the end at 13 s can go in first.
    NewHintSequence().InsertCallback(13, [this] { EndHint(CalmHide); });
    SayAt(1, DoctorLine::Greeting);
    SayAt(4, DoctorLine::Patient);
    SayAt(8, DoctorLine::SetOff);
}

void CoreTutorialController::ExplainHpDisplay() {
    SetTimeScale(VeryLowTimeScale, SlowDownDuration);
    NewHintSequence();
    SayAt(FirstLineTime, DoctorLine::Health);
    SayAt(4.5f, DoctorLine::Medicine);
    // The step moves on only when the hint has ended, by a drag between 0.5 s and 10.5 s or by the
    // timeout.
    EndByDragOrAt(10.5f, [this] { GoToStep(RoadDrag); });
}

void CoreTutorialController::ExplainRoadDrag() {
    SetTimeScale(VeryLowTimeScale, SlowDownDuration);
    // Nothing happens at the drag beyond the end of the hint, as the step changes by distance.
    // There is no timeout either: time stays slow until the player drags or another event ends the
    // hint.
    AwaitDrag([] {});
    _signalBus.Publish(SignalMenuTutorialShow{});
}

void CoreTutorialController::ExplainFlasher() {
    SetTimeScale(VeryLowTimeScale, SlowDownDuration);
    NewHintSequence();
    SayAt(FirstLineTime, DoctorLine::Flasher);
}

void CoreTutorialController::ExplainDisease() {
    SetTimeScale(VeryLowTimeScale, SlowDownDuration);
    NewHintSequence();
    SayAt(FirstLineTime, DoctorLine::Pathogens);
    SayAt(5.5f, DoctorLine::Ramming);
    // The step stays `FirstDisease` after the hint; the game over that follows moves it on to
    // `FlashersGift`.
    EndByDragOrAt(13.5f, [] {});
}

void CoreTutorialController::SayFarewell() {
    NewHintSequence().InsertCallback(7.8f, [this] { EndHint(CalmHide); });
    SayAt(0.3f, DoctorLine::Praise);
    SayAt(4.3f, DoctorLine::Farewell);
}

// Unscaled, because at a scale of 0.001 a line set for 4.5 s would come after 4500 s. The returned
// handle and `_tutorialActiveSequence` stand for the same sequence, and callers insert through
// either.
engine::Tween CoreTutorialController::NewHintSequence() {
    return _tutorialActiveSequence.Replace(_tweens.Sequence()).SetUnscaled();
}

void CoreTutorialController::SayAt(float time, DoctorLine line) {
    // The text is looked up when the line is due, so it follows the language and patient of that
    // moment.
    _tutorialActiveSequence.InsertCallback(
        time, [this, line] { _signalBus.Publish(SignalMenuTutorialShow{.TextDesc = _script.Text(line)}); });
}

// Both ways out go through `EndHint`, which drops the sequence and the recognizer together, so the
// one that comes first cancels the other and `onEnd` runs once.
void CoreTutorialController::EndByDragOrAt(float time, const std::function<void()>& onEnd) {
    _tutorialActiveSequence.InsertCallback(FirstLineTime, [this, onEnd] { AwaitDrag(onEnd); })
        .InsertCallback(time, [this, onEnd] {
            // Before `onEnd`, which may go to a step and begin another hint that this call would
            // wipe out.
            EndHint(CalmHide);
            SetTimeScale(1, ResumeDuration);
            onEnd();
        });
}

void CoreTutorialController::AwaitDrag(std::function<void()> onDrag) {
    _dragRecognizer = _gestures.AddPan(1, [this, onDrag = std::move(onDrag)](const engine::GestureUpdate& pan) {
        // A drag during a pause is ignored and leaves the recognizer waiting.
        if (pan.State != engine::GestureState::Executing || _coreStateData.StateType != CoreStateType::Play)
            return;
        EndHint(QuickHide);
        SetTimeScale(1, ResumeAtDragDuration);
        onDrag();
    });
}

// Also publishes the hide signal when no hint is up, and changes neither the step nor the time
// scale.
void CoreTutorialController::EndHint(float hideRate) {
    _tutorialActiveSequence.Kill();
    _dragRecognizer = {};
    _signalBus.Publish(SignalMenuTutorialHide{.DurationRate = hideRate});
}

// May be called while an earlier change still runs: a drag 0.6 s into the 1 s slow-down replaces
// it with the return to 1.
void CoreTutorialController::SetTimeScale(float timeScale, float duration) {
    _signalBus.Publish(SignalCoreChangeTimeScale{
        .PriorityType = TimeScalePriorityType::Tutorial, .Value = timeScale, .Duration = duration});
}

} // namespace game
