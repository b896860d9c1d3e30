/*
 * Runs the screens as a state machine in which one screen at a time is the current one. Signals
 * and back requests become calls of GoToState, which leaves the old screen, prepares the new one
 * through Enter, shows it, starts the wallpaper fade and then publishes the change. The current
 * screen is held both as the _current pointer and as a type in CoreStateData, beside the back
 * stack, and GoToState sets the two together. The constructor subscribes and hands over the root
 * context; _current stays null until Initialize or a signal opens the first screen.
 */
#include "screens/MainUIContextController.h"

#include "core/signals/InputSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/binding/ContextHolder.h"
#include "engine/tween/Tweens.h"
#include "level/tutorial/TutorialData.h"
#include "platform/Quitter.h"
#include "progress/PlayerData.h"
#include "screens/MainUIContext.h"
#include "screens/garage/VehicleMenuUIContext.h"
#include "screens/hud/InGameUIContext.h"
#include "screens/menu/MainMenuContextButtonView.h"
#include "screens/menu/MainMenuUIContext.h"
#include "screens/patient/PatientTabletUIContext.h"
#include "screens/pause/PauseUIContext.h"
#include "screens/results/GameOverUIContext.h"
#include "screens/revive/ReanimationUIContext.h"
#include "screens/store/StoreUIContext.h"
#include "screens/tutorial/TutorialUIContext.h"

namespace game {
namespace {

using Screen = BaseUIContextType;

/// Seconds of real time from the start of a level run to its patient tablet.
constexpr float PatientTabletDelay = 0.3f;
/// Seconds of real time in which the wallpaper of the garage and the store fades in or out.
constexpr float WallpaperSeconds = 0.25f;

bool IsOnWallpaper(BaseUIContextType screen) {
    return screen == BaseUIContextType::VehicleMenuContext || screen == BaseUIContextType::Store;
}

// The property may hold no button view, and then there is nothing to mark.
void SetSelected(const engine::Property<MainMenuContextButtonView*>& button, bool isSelected) {
    if (button.Get())
        button.Get()->SetSelected(isSelected);
}

} // namespace

MainUIContextController::MainUIContextController(MainUIContext& context, engine::ContextHolder& holder,
                                                 engine::SignalBus& signalBus, CoreStateData& coreStateData,
                                                 const PlayerData& playerData, AsyncProcessor& asyncProcessor,
                                                 const TutorialData& tutorialData, platform::Quitter& quitter,
                                                 engine::Tweens& tweens, engine::Log& log)
    : _context(context),
      _signalBus(signalBus),
      _coreStateData(coreStateData),
      _playerData(playerData),
      _asyncProcessor(asyncProcessor),
      _tutorialData(tutorialData),
      _quitter(quitter),
      _tweens(tweens),
      _log(log) {
    _subscriptions.Add<SignalCoreGameStart>(signalBus, [this](const auto& signal) { OnGameStart(signal); });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { GoToState(Screen::MainMenuContext); });
    _subscriptions.Add<SignalCoreBackEvent>(signalBus, [this](const auto& signal) { OnBackEvent(signal); });
    _subscriptions.Add<SignalMenuClickVehicleMenu>(signalBus, [this] { OnClickVehicleMenu(); });
    _subscriptions.Add<SignalMenuPatientTabletDeactivate>(signalBus, [this] { OnPatientTabletDeactivate(); });
    _subscriptions.Add<SignalMenuClickStore>(signalBus, [this] { GoToState(Screen::Store); });
    _subscriptions.Add<SignalMenuClickStoreTablets>(signalBus, [this] { OpenStoreAtFrameEnd(); });
    _subscriptions.Add<SignalMenuClickStorePanaceas>(signalBus, [this] { OpenStoreAtFrameEnd(); });
    _subscriptions.Add<SignalCoreLevelComplete>(signalBus, [this] { GoToState(Screen::PatientTablet); });
    _subscriptions.Add<SignalCoreGameOverPrepare>(signalBus, [this] { OnGameOverPrepare(); });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, [this] { GoToState(Screen::InGameMenuContext); });
    _subscriptions.Add<SignalCoreReanimationFinish>(signalBus, [this] { OnReanimationFinish(); });
    holder.SetContext(context);
}

void MainUIContextController::Initialize() {
    // The comparison depends on the declared order of TutorialStepType: for FlasherActivation and
    // the steps before it no menu opens here, and the first screen comes from a signal.
    if (_tutorialData.CurrentStepType > TutorialStepType::FlasherActivation)
        GoToState(Screen::MainMenuContext);
    _context.TutorialContext.IsShow.Set(_tutorialData.CurrentStepType != TutorialStepType::Complete);
}

void MainUIContextController::GoToState(BaseUIContextType stateType, bool isAddToStack) {
    _log.Info("MainUIContextController->GoToState. State: {}. Current state: {}", stateType, CurrentName());
    const Screen last = _coreStateData.CurrentUIContext;
    // Without a current screen, the test for the same type and the push are both skipped, so the
    // first screen opens whatever type CurrentUIContext holds at that time.
    if (_current) {
        if (last == stateType)
            return;
        // The push has to come before Enter, which empties the stack for some screens. Going from
        // the HUD to the pause screen leaves the HUD on the stack; going from the pause screen to
        // the HUD pushes the pause screen and then drops it with the rest.
        if (isAddToStack)
            _coreStateData.UIContextsStack.push(last);
        Leave(*_current);
    }

    // Enter gives null for a type it has no screen for; _current then keeps its value, and the
    // screen that was just hidden is shown again below.
    if (BaseUIContext* next = Enter(stateType))
        _current = next;
    else
        _log.Error("GoToState. No state: {}", stateType);
    if (!_current)
        return;

    _current->Show();
    // One handle holds the fade, so a new fade takes the place of one that still runs and the two
    // do not both drive the alpha. Unscaled time lets it run while the game's time is slowed or
    // stopped.
    _wallpaperFade
        .Replace(
            _tweens.To(_context.AlphaWallpaper, IsOnWallpaper(_current->ContextType()) ? 1.0f : 0.0f, WallpaperSeconds))
        .SetUnscaled();
    // The type is stored before the signal goes out, so subscribers that read CoreStateData find
    // the new screen there. The old type was saved at the top, since this line overwrites it.
    _coreStateData.CurrentUIContext = _current->ContextType();
    _signalBus.Publish(SignalMenuStateChange{.CurrentContextType = _current->ContextType(), .LastContextType = last});
}

void MainUIContextController::GoToLastStack() {
    auto& stack = _coreStateData.UIContextsStack;
    if (stack.empty())
        return;
    // The entry is taken off before the move, and false keeps the screen being left off the stack;
    // otherwise two back requests would swing between the same two screens. From the main menu to
    // the garage to the store the stack holds menu, garage: the first back opens the garage, the
    // second the menu.
    const Screen last = stack.top();
    stack.pop();
    GoToState(last, false);
}

void MainUIContextController::OnGameStart(const SignalCoreGameStart& signal) {
    // Neither Leave nor Enter hides this layer, so the start of a run has to do it, and at once,
    // even when the patient tablet follows only after the delay.
    _context.IsShowMainMenu.Set(false);
    if (signal.GameType == GameType::Level)
        _tweens.DelayedCall(PatientTabletDelay, [this] { GoToState(Screen::PatientTablet); }).SetUnscaled();
    else
        GoToState(Screen::InGameMenuContext);
}

void MainUIContextController::OnBackEvent(const SignalCoreBackEvent& signal) {
    _log.Info("BackAction. Current game state: {}. current context: {}", _coreStateData.StateType, CurrentName());
    // While a modal window shows, a back request changes no screen, whatever the game state.
    if (_coreStateData.IsShowModaleWindow)
        return;

    switch (_coreStateData.StateType) {
    case CoreStateType::MainMenu:
        if (_coreStateData.UIContextsStack.empty())
            OnMainMenuBack(signal);
        else
            GoToLastStack();
        break;
    case CoreStateType::Play:
        if (!_coreStateData.IsOpeningTabletUp())
            GoToState(Screen::PauseContext);
        break;
    case CoreStateType::Pause:
        // Opening the pause screen from the HUD pushed the HUD, so this takes the player back to
        // it.
        GoToLastStack();
        break;
    case CoreStateType::PreparingGameOver:
        // The Android back button is ignored here, while a back event of another type returns to
        // the screen below.
        if (signal.BackEventType != BackEventType::AndroidButtonBack)
            GoToLastStack();
        break;
    }
}

void MainUIContextController::OnMainMenuBack(const SignalCoreBackEvent& signal) {
    // The buttons that publish a back event belong to something over the menu.
    if (signal.BackEventType == BackEventType::AndroidButtonBack && _current &&
        _current->ContextType() == Screen::MainMenuContext)
        _quitter.Quit();
    else
        GoToState(Screen::MainMenuContext);
}

void MainUIContextController::OnClickVehicleMenu() {
    // A second click on the garage button closes the garage. It goes through the back handling, so
    // the modal window check and the game state apply to it too.
    if (_coreStateData.CurrentUIContext == Screen::VehicleMenuContext)
        OnBackEvent({});
    else
        GoToState(Screen::VehicleMenuContext);
}

void MainUIContextController::OnPatientTabletDeactivate() {
    const CoreStateType state = _coreStateData.StateType;
    // Closing the tablet in either of these states leads into the run; in the others it leads to
    // the main menu.
    const bool isRunAhead = state == CoreStateType::Play || state == CoreStateType::Pause;
    GoToState(isRunAhead ? Screen::InGameMenuContext : Screen::MainMenuContext);
}

void MainUIContextController::OnGameOverPrepare() {
    GoToState(_playerData.IsShowReanimation() ? Screen::Reanimation : Screen::PatientTablet);
}

void MainUIContextController::OnReanimationFinish() {
    GoToState(_coreStateData.GameType == GameType::Level ? Screen::PatientTablet : Screen::GameOverContext);
}

void MainUIContextController::OpenStoreAtFrameEnd() {
    // By then the window that asked for the store has closed.
    _asyncProcessor.StartRoutine(Utils::WaitForFrameEnd([this] { GoToState(Screen::Store); }));
}

void MainUIContextController::Leave(BaseUIContext& screen) {
    if (screen.ContextType() == Screen::VehicleMenuContext) {
        SetSelected(_context.MainMenuContext.ButtonViewVehicleMenu, false);
    } else if (screen.ContextType() == Screen::Store) {
        // Both buttons are cleared because nothing here records which of them was selected.
        SetSelected(_context.StoreContext.ButtonViewTablets, false);
        SetSelected(_context.StoreContext.ButtonViewPanaceas, false);
    }
    screen.Hide();
}

BaseUIContext* MainUIContextController::Enter(BaseUIContextType stateType) {
    switch (stateType) {
    case Screen::MainMenuContext:
        _coreStateData.UIContextsStack = {};
        // The layer and its bottom row are both switched on again, since the start of a run hides
        // the first and the store hides the second. The garage needs the same when it is reached
        // from the store.
        ShowMainMenuLayer();
        return &_context.MainMenuContext;
    case Screen::VehicleMenuContext:
        ShowMainMenuLayer();
        SetSelected(_context.MainMenuContext.ButtonViewVehicleMenu, true);
        return &_context.VehicleMenuContext;
    case Screen::InGameMenuContext:
        _coreStateData.UIContextsStack = {};
        return &_context.InGameMenuContext;
    case Screen::PatientTablet:
        _coreStateData.UIContextsStack = {};
        return &_context.PatientTabletContext;
    case Screen::Store:
        _context.IsShowMainMenuButtons.Set(false);
        return &_context.StoreContext;
    case Screen::GameOverContext:
        return &_context.GameOverContext;
    case Screen::PauseContext:
        return &_context.PauseContext;
    case Screen::Reanimation:
        return &_context.ReanimationContext;
    // The header and the tutorial have contexts but end up here, as they are never the current
    // screen.
    default:
        return nullptr;
    }
}

void MainUIContextController::ShowMainMenuLayer() {
    _context.IsShowMainMenu.Set(true);
    _context.IsShowMainMenuButtons.Set(true);
}

std::string_view MainUIContextController::CurrentName() const {
    // The name is empty until the first screen has opened, which keeps the log lines usable before
    // that.
    return _current ? engine::EnumName(_current->ContextType()) : "";
}

} // namespace game
