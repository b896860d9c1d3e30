#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"

namespace engine {
class Clock;
class Tweens;
} // namespace engine

namespace game {

class AsyncProcessor;
class Contexts;
class PlayerData;
struct CoreStateData;
struct GameControllerSettings;
struct SignalCoreStateChange;
struct TutorialData;

/// Owns the end of a run: the slow-down after a death, the revive window and the game over. It also passes the
/// vehicle's hits on to what was hit, and warns of a stall. It only publishes; `CoreStateController` changes the state.
class GameController final : public engine::Disposable {
public:
    using Settings = GameControllerSettings;

    GameController(engine::SignalBus& signalBus, CoreStateData& coreStateData, const Settings& settings,
                   const TutorialData& tutorialData, AsyncProcessor& asyncProcessor, const PlayerData& playerData,
                   Contexts& contexts, engine::Tweens& tweens, engine::Clock& clock, engine::Log& log);

    /// Credits what is still flying to its counter, while those who credit it are still there.
    void Dispose() override;

private:
    template <class Signal, class Handler>
    void On(Handler handler) {
        _subscriptions.Add<Signal>(_signalBus, handler);
    }
    void SubscribeToRun();
    void SubscribeToImpacts();
    void SubscribeToEndings();

    bool IsPlaying() const;
    void RestartStallTimer();
    void OnStateChange(const SignalCoreStateChange& change);
    void OnReanimate();
    void Restart();

    void PrepareGameOver();
    /// Replaces the running preparation by an empty one that ends in `FinishReanimation`.
    engine::Tween NewPrepareSequence();
    void OpenReanimation();
    void SkipReanimation();
    void FinishReanimation();
    void CancelGameOverPrepare();
    void GameOver();

    engine::SignalBus& _signalBus;
    CoreStateData& _coreStateData;
    const Settings& _settings;
    const TutorialData& _tutorialData;
    AsyncProcessor& _asyncProcessor;
    const PlayerData& _playerData;
    Contexts& _contexts;
    engine::Tweens& _tweens;
    engine::Clock& _clock;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;

    engine::Tween _playerMoveWarningDelayTween;
    /// While it lives, no other preparation starts.
    engine::Tween _gameOverPrepareSequence;
    /// The real time at which the revive window opened; a skip moves it back.
    float _reanimationTimestamp = 0;
};

} // namespace game
