/*
 * Declares the component that drives the header's context, along with the little state it keeps
 * between signals. Load has to run before Construct, which fills the injected members and the two
 * optionals and then subscribes the private handlers. Those go on reacting until Dispose.
 */
#pragma once

#include <optional>

#include "core/signals/RunSignals.h"
#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "screens/BaseUIContextType.h"
#include "screens/header/HeaderAwards.h"
#include "screens/header/HeaderProgressBar.h"

namespace engine {
class Log;
}

namespace game {

class AsyncProcessor;
class GameCountersData;
class IAchievementEntity;
class LocalizationManager;
class PlayerData;
class PlayerLevelsData;
class SpritesContainerView;
class StringExtensions;
struct CoreStateData;
struct GameControllerSettings;
struct TutorialData;

/// Keeps the header's counters current, and slides its parts in and out as the screens change.
class HeaderUIContextController final : public engine::Component, public engine::Disposable {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    // The handlers capture `this`, so they must be dropped before the controller goes away.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void SubscribeToCounters(engine::SignalBus& bus);
    void SubscribeToRun(engine::SignalBus& bus);
    void SubscribeToMenus(engine::SignalBus& bus);

    void OnScreenChange(BaseUIContextType screen);
    void OnGameStart(GameType gameType);
    void OnPatientTabletDeactivate();
    void OnShowMission(const SignalGameShowMission& mission);
    void OnGameOver();

    /// The bar stays out of sight during the early tutorial.
    void SetActiveGenericTab(bool isActive, float animationDuration);
    void ShowBalances();
    void ShowAchievementsOnceUnlocked();
    void UpdateLowFlashersHint();
    void FillMissionPanel();
    void CancelInRunPanels();

    // Both are found by Load and never deleted here.
    engine::RectTransform* _levelProgressDiseasePanelObject = nullptr;
    engine::Animator* _levelProgressPointerAnimator = nullptr;

    engine::Injected<HeaderUIContext> _context;
    engine::Injected<CoreStateData> _coreStateData;
    engine::Injected<PlayerData> _playerData;
    engine::Injected<PlayerLevelsData> _levelsData;
    engine::Injected<GameCountersData> _counters;
    engine::Injected<TutorialData> _tutorialData;
    engine::Injected<GameControllerSettings> _settings;
    engine::Injected<SpritesContainerView> _sprites;
    engine::Injected<LocalizationManager> _localization;
    engine::Injected<StringExtensions> _texts;
    engine::Injected<AsyncProcessor> _asyncProcessor;
    engine::Injected<engine::Log> _log;

    // Empty until Construct, as both are built from injected objects. Handlers use them without a
    // check, so subscribing has to come after they are filled.
    std::optional<HeaderProgressBar> _progressBar;
    std::optional<HeaderAwards> _awards;
    /// The last one announced, which the pause screen goes on showing.
    std::optional<SignalGameShowMission> _mission;
    // Set when the first run starts and never reset, so the main menu turns on the score and
    // result texts only from then on.
    bool _isFirstGameStarted = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
