#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/scene/Component.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"

namespace engine {
class Gestures;
class Log;
class Tweens;
struct GestureUpdate;
} // namespace engine

namespace game {

class AsyncProcessor;
class GameCountersData;
class LocalizationManager;
class OnEnableView;
class PatientTabletUIContext;
class PlayerLevelsData;
class SpritesContainerView;
class StringExtensions;
struct CoreStateData;
struct GameControllerSettings;

/// Brings up the patient's card at the start and at the end of a level run, and lets a tap or a swipe dismiss it.
class PatientTabletUIContextController final : public engine::Component, public engine::Disposable {
public:
    /// "TransformContext" is the root of the card's visuals.
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Dispose() override;

private:
    void OnLevelStart();
    void OnLevelComplete(bool isFinal);
    void UpdateDisease();
    /// Brings up the card with what the run has collected.
    void ShowResult(bool isSuccess);
    /// Counts the extra score and the level's reward into the tablets.
    void CountRewards(bool isFinal);

    void ActivatePanel(float delayDeactivatePossible);
    void OnDrag(const engine::GestureUpdate& gesture);
    void DeactivatePanel(engine::Vec2 moveDelta);
    void SetActiveOnEnablesView(bool isActive);
    /// On real time, as the game is paused behind the opening card.
    engine::Tween After(float seconds, engine::Tween::Callback callback);

    engine::Injected<PatientTabletUIContext> _context;
    engine::Injected<engine::SignalBus> _signalBus;
    engine::Injected<CoreStateData> _coreStateData;
    engine::Injected<SpritesContainerView> _spritesContainerView;
    engine::Injected<GameControllerSettings> _gameSettings;
    engine::Injected<GameCountersData> _gameCountersData;
    engine::Injected<AsyncProcessor> _asyncProcessor;
    engine::Injected<PlayerLevelsData> _currentLevelData;
    engine::Injected<LocalizationManager> _localization;
    engine::Injected<StringExtensions> _texts;
    engine::Injected<engine::Gestures> _gestures;
    engine::Injected<engine::Tweens> _tweens;
    engine::Injected<engine::Log> _log;
    engine::Subscriptions _subscriptions;

    std::vector<OnEnableView*> _contextEnablesViewsArray;
    bool _isPanelActive = false;
    engine::Connection _dragRecognizer;
    engine::Tween _delayTouchToContinueActivateTween;
    engine::Tween _delayDeactivatePanelTween;
};

} // namespace game
