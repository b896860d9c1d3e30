#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "screens/BaseUIContextType.h"

namespace engine {
class ContextHolder;
class Log;
class Tweens;
} // namespace engine

namespace platform {
class Quitter;
} // namespace platform

namespace game {

class AsyncProcessor;
class BaseUIContext;
class MainUIContext;
class PlayerData;
struct CoreStateData;
struct SignalCoreBackEvent;
struct SignalCoreGameStart;
struct TutorialData;

/// Decides which screen is the current one, keeps the stack of those that a back request returns to, and announces
/// every change with `SignalMenuStateChange`.
class MainUIContextController final : public engine::Initializable, public engine::Disposable {
public:
    MainUIContextController(MainUIContext& context, engine::ContextHolder& holder, engine::SignalBus& signalBus,
                            CoreStateData& coreStateData, const PlayerData& playerData, AsyncProcessor& asyncProcessor,
                            const TutorialData& tutorialData, platform::Quitter& quitter, engine::Tweens& tweens,
                            engine::Log& log);

    /// Opens the main menu, unless the tutorial is about to start a run.
    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    /// Does nothing for the current screen. The main menu, the HUD and the patient tablet empty the back stack.
    void GoToState(BaseUIContextType stateType, bool isAddToStack = true);
    /// Does nothing when the back stack is empty.
    void GoToLastStack();

private:
    void OnGameStart(const SignalCoreGameStart& signal);
    void OnBackEvent(const SignalCoreBackEvent& signal);
    /// Back from the main menu itself leaves the game.
    void OnMainMenuBack(const SignalCoreBackEvent& signal);
    void OnClickVehicleMenu();
    void OnPatientTabletDeactivate();
    void OnGameOverPrepare();
    void OnReanimationFinish();
    void OpenStoreAtFrameEnd();

    void Leave(BaseUIContext& screen);
    /// Prepares a screen and gives it; null for a type that is never the current screen.
    BaseUIContext* Enter(BaseUIContextType stateType);
    void ShowMainMenuLayer();
    std::string_view CurrentName() const;

    MainUIContext& _context;
    engine::SignalBus& _signalBus;
    CoreStateData& _coreStateData;
    const PlayerData& _playerData;
    AsyncProcessor& _asyncProcessor;
    const TutorialData& _tutorialData;
    platform::Quitter& _quitter;
    engine::Tweens& _tweens;
    engine::Log& _log;
    BaseUIContext* _current = nullptr;
    engine::Tween _wallpaperFade;
    engine::Subscriptions _subscriptions;
};

} // namespace game
