/*
 * Turns a death, or the vehicle's leaving the screen, into a timed ending: time slows, the revive
 * window opens, and `FinishReanimation` closes it. `_gameOverPrepareSequence` holds that ending
 * together: a pause or a revive video halts it, a skip replaces it with a shorter one, and a
 * revive, a completed level or a game over kills it. `GameOver` is a separate step, reached from
 * the menu or when the patient tablet closes. Signals subscribed to in the constructor start these
 * steps.
 */
#include "level/run/GameController.h"

#include "core/signals/ContactSignals.h"
#include "core/signals/EconomySignals.h"
#include "core/signals/HealthSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/Utils.h"
#include "entities/Contexts.h"
#include "level/GameControllerSettings.h"
#include "level/time/TweenTimeScale.h"
#include "level/tutorial/TutorialData.h"
#include "progress/PlayerData.h"
#include "world/bonuses/BonusView.h"
#include "world/diseases/DiseaseView.h"
#include "world/items/ItemView.h"
#include "world/obstacles/ObstacleView.h"

namespace game {
namespace {

/// Seconds of game time without a new metre.
constexpr float StallDelay = 5;

constexpr float SlowTimeScale = 0.2f;
// Seconds of real time.
constexpr float SlowDownDuration = 0.5f;
constexpr float PauseBeforeWindow = 0.5f;
constexpr float PauseAfterWindow = 0.6f;
/// The last share of the revive window, in which time speeds up again.
constexpr float SpeedUpShare = 0.1f;

// Scalpels need the collider that was hit and the laser kinds need the part of the player; other
// obstacles react without details.
void ForwardImpact(const SignalGamePlayerImpactObstacle& impact) {
    ObstacleView& obstacle = *impact.ObstacleView;
    switch (obstacle.ObstacleType()) {
    case ObstacleType::Scalpels:
        return obstacle.Impact(*impact.ColliderTransform);
    case ObstacleType::LaserScopes:
    case ObstacleType::SpinLaserScopes:
    case ObstacleType::LaserScopeBase:
        return obstacle.Impact(impact.PlayerPartType);
    default:
        return obstacle.Impact();
    }
}

} // namespace

GameController::GameController(engine::SignalBus& signalBus, CoreStateData& coreStateData, const Settings& settings,
                               const TutorialData& tutorialData, AsyncProcessor& asyncProcessor,
                               const PlayerData& playerData, Contexts& contexts, engine::Tweens& tweens,
                               engine::Clock& clock, engine::Log& log)
    : _signalBus(signalBus),
      _coreStateData(coreStateData),
      _settings(settings),
      _tutorialData(tutorialData),
      _asyncProcessor(asyncProcessor),
      _playerData(playerData),
      _contexts(contexts),
      _tweens(tweens),
      _clock(clock),
      _log(log) {
    _log.Info("GameController->()");
    SubscribeToRun();
    SubscribeToImpacts();
    SubscribeToEndings();
}

void GameController::SubscribeToRun() {
    On<SignalCoreUpdateScore>([this](const auto& score) {
        // The first new metre in play starts the timer, not the start of the run itself.
        if (IsPlaying() && score.IsIncreaseMoveScore)
            RestartStallTimer();
    });
    On<SignalCorePreGameStart>([this] {
        // Both flags describe a single run, so they are cleared before the next one starts.
        _coreStateData.IsNewRecord = false;
        _coreStateData.IsRunOver = false;
    });
    On<SignalCoreBestScore>([this] { _coreStateData.IsNewRecord = true; });
    // Leaving the screen counts in every state, while running out of health counts only in play.
    On<SignalGamePlayerLeftScreen>([this] { PrepareGameOver(); });
    On<SignalCoreHpOver>([this] {
        if (IsPlaying())
            PrepareGameOver();
    });
    On<SignalCoreStateChange>([this](const auto& change) { OnStateChange(change); });
}

void GameController::SubscribeToImpacts() {
    On<SignalGamePlayerImpactObstacle>([](const auto& impact) { ForwardImpact(impact); });
    On<SignalGamePlayerImpactItem>([](const auto& impact) { impact.ItemView->Impact(impact.CollisionPoint); });
    On<SignalGamePlayerImpactBonus>([this](const auto& impact) {
        _contexts.Bonus().CreateEntity().AddPlayerImpact(*impact.BonusView);
        impact.BonusView->Impact();
    });
    On<SignalGamePlayerImpactDisease>([](const auto& impact) { impact.DiseaseView->Impact(impact.CollisionPoint); });
}

void GameController::SubscribeToEndings() {
    On<SignalMenuPatientTabletDeactivate>([this](const auto& tablet) {
        // The same tablet also closes at the start of a run, which must not end it, hence the
        // check of the state.
        if (tablet.CoreStateType == CoreStateType::PreparingGameOver)
            GameOver();
    });
    On<SignalMenuClickRestart>([this] { Restart(); });
    On<SignalMenuClickMainMenu>([this] { GameOver(); });
    On<SignalMenuClickReanimateSkip>([this] { SkipReanimation(); });
    On<SignalCoreReanimate>([this] { OnReanimate(); });
    // Only a failed video resumes the countdown. After a successful one it stays halted, and
    // `OnReanimate` kills it.
    On<SignalMenuClickRewardVideo>([this](const auto& video) {
        if (video.RewardVideoType == RewardVideoType::Reanimation)
            _gameOverPrepareSequence.Pause();
    });
    On<SignalCoreRewardedVideoFinished>([this](const auto& video) {
        if (video.RewardVideoType == RewardVideoType::Reanimation && !video.IsSuccess)
            _gameOverPrepareSequence.Play();
    });
    On<SignalCoreLevelComplete>([this] { CancelGameOverPrepare(); });
}

bool GameController::IsPlaying() const {
    return _coreStateData.StateType == CoreStateType::Play;
}

void GameController::RestartStallTimer() {
    // Made on first use and kept after it fires, so that later metres can restart the same tween.
    if (!_playerMoveWarningDelayTween) {
        const auto warn = [this] { _signalBus.Publish(SignalGamePlayerMoveWarning{}); };
        _playerMoveWarningDelayTween = _tweens.DelayedCall(StallDelay, warn).SetAutoKill(false);
    }
    _playerMoveWarningDelayTween.Restart();
}

// The slow-down counts real time, so without this it would run on beneath the pause screen.
void GameController::OnStateChange(const SignalCoreStateChange& change) {
    if (change.CoreStateType == CoreStateType::Pause)
        _gameOverPrepareSequence.Pause();
    else if (change.LastCoreStateType == CoreStateType::Pause)
        _gameOverPrepareSequence.Play();
}

void GameController::OnReanimate() {
    _contexts.Game().CreateEntity().SetReanimate(true);
    CancelGameOverPrepare();
}

void GameController::Restart() {
    GameOver();
    // The game type is read when `play` runs, after the game over, and not at the click.
    const auto play = [this] { _signalBus.Publish(SignalMenuClickPlay{.GameType = _coreStateData.GameType}); };
    _asyncProcessor.StartRoutine(Utils::WaitForFrame(play));
}

void GameController::PrepareGameOver() {
    // The sequence is checked as well as the state, so a second death during the slow-down starts
    // nothing, whatever the state is by then.
    if (_coreStateData.StateType == CoreStateType::PreparingGameOver || _gameOverPrepareSequence)
        return;
    _playerMoveWarningDelayTween.Rewind();
    _log.Info("GameController->PrepareGameOver. currentState: {}.", _coreStateData.StateType);
    _signalBus.Publish(SignalCoreStartGameOverPrepare{});

    // Asked only now, since a handler of that signal sets the revive price.
    const bool isReviveOffered = _playerData.IsShowReanimation();
    // An endless run without an offer opens and finishes within this call, with no slow-down. A
    // level without an offer still slows down, and finishes as soon as the window has opened.
    if (!isReviveOffered && _coreStateData.GameType == GameType::Endless) {
        OpenReanimation();
        FinishReanimation();
        return;
    }

    // The window opens 0.5 + 0.5 = 1 second of real time after the death.
    const engine::Tween sequence = NewPrepareSequence()
                                       .Append(TweenTimeScale(_tweens, _clock, SlowTimeScale, SlowDownDuration))
                                       .AppendInterval(PauseBeforeWindow)
                                       .AppendCallback([this] { OpenReanimation(); });
    if (isReviveOffered) {
        const auto window = static_cast<float>(_settings.GameOverReanimationDelay);
        // With a window of 10 seconds, time stays slow for 9 and speeds up over the last 1; the
        // run finishes 0.6 seconds later.
        sequence.AppendInterval(window * (1 - SpeedUpShare))
            .Append(TweenTimeScale(_tweens, _clock, 1, window * SpeedUpShare))
            .AppendInterval(PauseAfterWindow);
    }
}

engine::Tween GameController::NewPrepareSequence() {
    // Real time is needed because the sequence itself slows game time: at a scale of 0.2, a pause
    // of 0.5 seconds would last 2.5.
    return _gameOverPrepareSequence.Replace(_tweens.Sequence()).SetUnscaled().OnComplete([this] {
        FinishReanimation();
    });
}

void GameController::OpenReanimation() {
    _reanimationTimestamp = _clock.UnscaledTime();
    _signalBus.Publish(SignalCoreGameOverPrepare{});
}

// A first skip takes half the window off what is left of it; a second one, or a late one, ends it.
void GameController::SkipReanimation() {
    const int window = _settings.GameOverReanimationDelay;
    // With a window of 10, a skip 2 seconds after the opening leaves 5 - 2 = 3 seconds instead of
    // 8. The halving is in whole seconds, so a window of 5 loses only 2.
    const float remaining = _reanimationTimestamp + static_cast<float>(window - window / 2) - _clock.UnscaledTime();
    if (remaining <= 0) {
        FinishReanimation();
        return;
    }
    // Moving the opening back by what is left makes that remainder zero from now on, so the next
    // skip takes the branch above.
    _reanimationTimestamp -= remaining;
    const SignalCoreChangeTimeScale speedUp{.UpdateType = engine::TweenClock::PhysicsStep,
                                            .PriorityType = TimeScalePriorityType::GameOverPrepare,
                                            .Value = 1,
                                            .Duration = remaining * SpeedUpShare};
    // For 3 seconds left, this waits 2.7, then asks for normal speed over 0.3 and finishes after
    // the 0.6 pause, within which the speed-up runs. `speedUp` is captured by copy because the
    // callback outlives this call.
    NewPrepareSequence()
        .AppendInterval(remaining * (1 - SpeedUpShare))
        .AppendCallback([this, speedUp] { _signalBus.Publish(speedUp); })
        .AppendInterval(PauseAfterWindow);
}

void GameController::Dispose() {
    _signalBus.Publish(SignalGameLandCollectedItems{});
    _subscriptions.Clear();
}

// The results count what the run has collected, so nothing may still be on its way to the counter.
void GameController::FinishReanimation() {
    // Set before the signals go out, so their handlers already see the run as over.
    _coreStateData.IsRunOver = true;
    // A skip can arrive here with the sequence still alive; killing it keeps it from finishing the
    // run a second time.
    CancelGameOverPrepare();
    _signalBus.Publish(SignalGameLandCollectedItems{});
    _signalBus.Publish(SignalCoreReanimationFinish{});
}

void GameController::CancelGameOverPrepare() {
    // Besides stopping the countdown, this lets `PrepareGameOver` start a new one, for instance at
    // a death after a revive. The signal below goes out even if nothing was being prepared, as
    // when a level is completed in play, so its handlers must cope with that.
    _gameOverPrepareSequence.Kill();
    _playerMoveWarningDelayTween.Rewind();
    _signalBus.Publish(SignalCoreCancelGameOverPrepare{});
}

void GameController::GameOver() {
    _log.Info("GameController->GameOver. currentState: {}.", _coreStateData.StateType);
    // Cancelled first, or a sequence still running could announce the end of the revive window
    // after the game over.
    CancelGameOverPrepare();
    _contexts.Game().CreateEntity().SetGameOver(true);
    _signalBus.Publish(SignalCoreGameOver{.CurrentTutorialStepType = _tutorialData.CurrentStepType});
}

} // namespace game
