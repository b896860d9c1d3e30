/*
 * Drives the core state of the game from signals. Handlers update the flags in the shared
 * CoreStateData, then reach GoToState, which stores the new state and publishes
 * SignalCoreStateChange. Some transitions happen at once, while leaving the patient tablet, going
 * back and reviving wait for the end of the frame.
 */
#include "core/state/CoreStateController.h"

#include "core/signals/InputSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

/// Seconds of real time from the pre-start of a level run to the pause behind its patient tablet.
constexpr float PatientTabletPauseDelay = 0.3f;

} // namespace

CoreStateController::CoreStateController(engine::SignalBus& signalBus, CoreStateData& coreStateData,
                                         AsyncProcessor& asyncProcessor, engine::Tweens& tweens, engine::Log& log)
    : _signalBus(signalBus),
      _coreStateData(coreStateData),
      _asyncProcessor(asyncProcessor),
      _tweens(tweens),
      _log(log) {
    _subscriptions.Add<SignalCorePreGameStart>(signalBus, [this](const auto& signal) { OnGamePreStart(signal); });
    _subscriptions.Add<SignalMenuPatientTabletDeactivate>(signalBus, [this] { OnDeactivatePatientTablet(); });
    _subscriptions.Add<SignalCoreGameOverPrepare>(signalBus, [this] { GoToState(CoreStateType::PreparingGameOver); });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { GoToState(CoreStateType::MainMenu); });
    _subscriptions.Add<SignalCoreBackEvent>(signalBus, [this] { OnBackEvent(); });
    // A completed level shares this state with a lost run, but does not mark the patient as dead.
    _subscriptions.Add<SignalCoreLevelComplete>(signalBus, [this] { GoToState(CoreStateType::PreparingGameOver); });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, [this] { OnReanimate(); });
    _subscriptions.Add<SignalCoreStartGameOverPrepare>(signalBus, [this] { SetPatientDead(true); });
    // Comes after the subscriptions and publishes the first state change from inside the
    // constructor.
    GoToState(CoreStateType::MainMenu);
}

// The flags and the game type are set before GoToState, so listeners to the state change read the
// values of the new run.
void CoreStateController::OnGamePreStart(const SignalCorePreGameStart& signal) {
    _coreStateData.IsPatientTabletDeactivated = false;
    _coreStateData.GameType = signal.GameType;
    SetPatientDead(false);
    GoToState(CoreStateType::Play);
    // A level run is in Play for 0.3 seconds before it pauses; unscaled time keeps a changed time
    // scale from stretching that wait.
    if (signal.GameType == GameType::Level)
        _tweens.DelayedCall(PatientTabletPauseDelay, [this] { GoToState(CoreStateType::Pause); }).SetUnscaled();
}

// The flag changes at once, but the state is examined at the end of the frame. Pause then becomes
// Play, PreparingGameOver becomes MainMenu, and MainMenu stays as it is.
void CoreStateController::OnDeactivatePatientTablet() {
    _coreStateData.IsPatientTabletDeactivated = true;
    AtFrameEnd([this] {
        if (_coreStateData.StateType == CoreStateType::PreparingGameOver)
            GoToState(CoreStateType::MainMenu);
        else if (_coreStateData.StateType != CoreStateType::MainMenu)
            GoToState(CoreStateType::Play);
    });
}

// The window flag is read when the signal arrives, whereas TogglePause reads the state at the end
// of the frame.
void CoreStateController::OnBackEvent() {
    if (!_coreStateData.IsShowModaleWindow)
        AtFrameEnd([this] { TogglePause(); });
}

void CoreStateController::OnReanimate() {
    SetPatientDead(false);
    AtFrameEnd([this] { GoToState(CoreStateType::Play); });
}

void CoreStateController::TogglePause() {
    const CoreStateData& data = _coreStateData;
    // The opening patient tablet brings its own pause, which only a swipe ends: the vehicle is frozen until then.
    if (data.IsOpeningTabletUp())
        return;
    // Resuming also needs an empty UIContextsStack, so going back with a context still stacked
    // leaves the game paused. States other than Play and Pause are left alone.
    if (data.StateType == CoreStateType::Play)
        GoToState(CoreStateType::Pause);
    else if (data.StateType == CoreStateType::Pause && data.UIContextsStack.empty())
        GoToState(CoreStateType::Play);
}

// Keeps both flags equal: set when the game-over slow-down begins, cleared by a new run or a
// revive.
void CoreStateController::SetPatientDead(bool isDead) {
    _coreStateData.IsPatientDead = isDead;
    _coreStateData.IsStartGameOverPrepare = isDead;
}

// The actions handed over capture this, so the controller has to be alive when the frame ends.
void CoreStateController::AtFrameEnd(std::function<void()> action) {
    _asyncProcessor.StartRoutine(Utils::WaitForFrameEnd(std::move(action)));
}

// The old state is saved before it is overwritten, and the new one is stored before publishing.
// Going from Play to Pause therefore reports Pause with Play as the last state, while the data
// already holds Pause.
void CoreStateController::GoToState(CoreStateType type) {
    const CoreStateType last = _coreStateData.StateType;
    _log.Info("CoreStateController->GoToState: type {}. last: {}", type, last);
    _coreStateData.StateType = type;
    _signalBus.Publish(SignalCoreStateChange{.CoreStateType = type, .LastCoreStateType = last});
}

} // namespace game
