/*
 * Translates signals into flags and calls on the tutorial overlay's context. A show signal brings
 * in either the road hint or the doctor, picked by the current tutorial step, and a hide signal
 * takes them away. A game start may add a timed notice, and state changes cut that notice short or
 * hide the overlay during a pause. The two flags kept here remember what this class itself has
 * shown or hidden, so that a later signal undoes no more than that.
 */
#include "screens/tutorial/TutorialUIContextController.h"

#include <utility>

#include "core/signals/RunSignals.h"
#include "core/signals/TutorialSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/tween/Tweens.h"
#include "level/tutorial/TutorialData.h"
#include "progress/PlayerData.h"
#include "screens/tutorial/TutorialUIContext.h"

namespace game {
namespace {

/// The duration rate at which the speech box closes between two lines.
constexpr float NextLineRate = 0.5f;
/// Seconds of game time.
constexpr float EndlessInfoDuration = 7;

} // namespace

TutorialUIContextController::TutorialUIContextController(TutorialUIContext& context, engine::SignalBus& signalBus,
                                                         const TutorialData& tutorialData, const PlayerData& playerData,
                                                         const CoreStateData& coreStateData, engine::Tweens& tweens)
    : _context(context),
      _tutorialData(tutorialData),
      _playerData(playerData),
      _coreStateData(coreStateData),
      _tweens(tweens) {
    _subscriptions.Add<SignalMenuTutorialShow>(signalBus, [this](const auto& show) { OnShow(show.TextDesc); });
    _subscriptions.Add<SignalMenuTutorialHide>(signalBus, [this](const auto& hide) { OnHide(hide.DurationRate); });
    _subscriptions.Add<SignalCoreGameStart>(signalBus, [this](const auto& start) { OnGameStart(start); });
    _subscriptions.Add<SignalCoreStateChange>(signalBus, [this](const auto& change) { OnStateChange(change); });
}

void TutorialUIContextController::OnShow(const std::string& text) {
    // The exchange sets the flag and yields its old value. A second show with no hide between
    // therefore swaps the text alone, and the flags picked by step at the first show stay as they
    // are.
    if (std::exchange(_isShowingTutorialDoctor, true)) {
        // The text is captured by value, because the callback runs after the caller's string may
        // have gone.
        _context.HideTutorialDoctorText(NextLineRate).OnComplete([this, text] {
            _context.ShowTutorialDoctorText(text);
        });
        return;
    }
    // The road drag step shows its hint without the doctor, and its text is not used.
    if (_tutorialData.CurrentStepType == TutorialStepType::RoadDrag)
        _context.IsShowTutorialDragOrHoldRoad.Set(true);
    else
        BringDoctorIn(text);
    _context.IsShowTutorialDoctor.Set(true);
}

void TutorialUIContextController::BringDoctorIn(const std::string& text) {
    using enum TutorialStepType;
    const TutorialStepType step = _tutorialData.CurrentStepType;
    // Each flag is set outright, true or false, so nothing lingers from an earlier step. At
    // HpDisplay, for example, the doctor is worried and not happy, the second argument of
    // ActivateTutorialDoctor is false, and the attention mark goes on.
    _context.IsDoctorHappy.Set(step == FirstPatient || step == FinalInstruction);
    _context.IsDoctorWorried.Set(step == HpDisplay || step == FirstDisease);
    _context.IsShowDoubleTap.Set(step == FlasherActivation);
    _context.IsOverMenu.Set(_coreStateData.StateType == CoreStateType::MainMenu);
    _context.ActivateTutorialDoctor(text, step != HpDisplay);
    if (step == HpDisplay)
        _context.SetActiveHpDisplayAttention(true);
}

void TutorialUIContextController::OnHide(float durationRate) {
    // A hide with no show before it changes nothing.
    if (!std::exchange(_isShowingTutorialDoctor, false))
        return;
    _context.SetActiveHpDisplayAttention(false);
    _context.IsShowTutorialDragOrHoldRoad.Set(false);
    _context.IsShowDoubleTap.Set(false);
    // The doctor's flag falls once the closing animation completes; the hints above go at once.
    _context.DisableTutorialDoctor(durationRate).OnComplete([this] { _context.IsShowTutorialDoctor.Set(false); });
}

void TutorialUIContextController::OnGameStart(const SignalCoreGameStart& start) {
    // The count must read exactly 1: at 0 or 2 no notice appears.
    if (start.GameType != GameType::Endless || _playerData.EndlessGamesCount() != 1)
        return;
    // The overlay starts hidden for a player who has finished the tutorial.
    _context.Show();
    _context.IsShowEndlessModeInfoText.Set(true);
    // The handle is kept so that OnStateChange can end the wait early.
    _endlessInfoDelay =
        _tweens.DelayedCall(EndlessInfoDuration, [this] { _context.IsShowEndlessModeInfoText.Set(false); });
}

void TutorialUIContextController::OnStateChange(const SignalCoreStateChange& change) {
    if (change.CoreStateType != CoreStateType::Pause) {
        // Play lets the notice run its time; a state other than Pause or Play ends it.
        if (change.CoreStateType != CoreStateType::Play)
            _endlessInfoDelay.Complete();
        // An overlay that was already hidden before the pause stays hidden, since the flag was not
        // set for it.
        if (std::exchange(_isPauseHideFlag, false))
            _context.Show();
    } else if (_context.IsShow.Get() && !_coreStateData.IsOpeningTabletUp()) {
        _context.Hide();
        _isPauseHideFlag = true;
    }
}

} // namespace game
