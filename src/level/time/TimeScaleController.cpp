/*
 * Sets the scale of the game clock in answer to signals: requested changes, short freezes on
 * impact, and pauses. Changes and freezes are two tween sequences, and starting either kills both,
 * so they never compete for the clock. They run unscaled, or the scale they set would slow them
 * down. `_lastTimeScale` is the scale that play resumes with.
 */
#include "level/time/TimeScaleController.h"

#include <utility>

#include "core/signals/ContactSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "level/time/TweenTimeScale.h"
#include "world/obstacles/ObstacleView.h"

namespace game {
namespace {

/// Not 0, so that frames still have a length to divide by.
constexpr float PausedTimeScale = 0.00001f;

// Seconds for each unit of a freeze's length.
constexpr float FreezeFadeIn = 0.02f;
constexpr float FreezeFadeOut = 0.03f;

// The length stretches both fades: a Hammer's 3 gives 0.06 s down and 0.09 s up.
float FreezeLength(ObstacleType obstacleType) {
    switch (obstacleType) {
    case ObstacleType::Hammer:
        return 3;
    case ObstacleType::LaserScopes:
    case ObstacleType::SpinLaserScopes:
    case ObstacleType::LaserScopeBase:
        return 2;
    default:
        return 1;
    }
}

} // namespace

TimeScaleController::TimeScaleController(engine::SignalBus& signalBus, const CoreStateData& coreStateData,
                                         engine::Tweens& tweens, engine::Clock& clock)
    : _coreStateData(coreStateData), _tweens(tweens), _clock(clock) {
    _subscriptions.Add<SignalCoreChangeTimeScale>(signalBus, [this](const auto& request) { SetTimeScale(request); });
    _subscriptions.Add<SignalCoreCancelGameOverPrepare>(signalBus, [this] { Reset(); });
    _subscriptions.Add<SignalCoreStateChange>(signalBus, [this](const auto& change) { OnStateChange(change); });
    _subscriptions.Add<SignalCoreStartGameOverPrepare>(signalBus, [this] {
        KillChanges();
        // The clock keeps its present scale, but a later change to Play sets it to 1.
        _lastTimeScale = 1;
    });
    _subscriptions.Add<SignalCoreGameOverPrepare>(signalBus, [this] { KillChanges(); });
    _subscriptions.Add<SignalGamePlayerImpactObstacle>(
        signalBus, [this](const auto& hit) { OnImpactObstacle(hit.ObstacleView->ObstacleType()); });
    _subscriptions.Add<SignalGamePlayerImpactDisease>(signalBus, [this] { ImpactFreeze(1); });
}

void TimeScaleController::SetTimeScale(const SignalCoreChangeTimeScale& request) {
    // The request's delays are part of the sequence, so a newer request or a freeze also cancels
    // one that is still waiting.
    KillChanges();
    _timeSequence = _tweens.Sequence()
                        .SetUnscaled()
                        .AppendInterval(request.StartDelay)
                        .Append(TweenTimeScale(_tweens, _clock, request.Value, request.Duration))
                        .AppendInterval(request.CompleteDelay)
                        .OnComplete(request.CompleteCallback);
}

void TimeScaleController::OnImpactObstacle(ObstacleType obstacleType) {
    // A freeze would kill a requested change that is running while the game over is prepared.
    if (!_coreStateData.IsStartGameOverPrepare)
        ImpactFreeze(FreezeLength(obstacleType));
}

void TimeScaleController::ImpactFreeze(float length) {
    if (_coreStateData.StateType != CoreStateType::Play)
        return;
    KillChanges();
    // Returns to 1 and not to the scale before the hit, as the change that set it has been killed.
    _impactTimeFreezeDelaySequence = _tweens.Sequence()
                                         .SetUnscaled()
                                         .Append(TweenTimeScale(_tweens, _clock, 0, FreezeFadeIn * length))
                                         .Append(TweenTimeScale(_tweens, _clock, 1, FreezeFadeOut * length));
}

void TimeScaleController::OnStateChange(const SignalCoreStateChange& change) {
    // A freeze that is dropped must not leave its scale behind for play to resume with.
    if (_impactTimeFreezeDelaySequence)
        Reset();
    // The flag is cleared as it is read, so the sequence resumes once. A change from Pause to
    // Pause keeps it set.
    if (change.CoreStateType != CoreStateType::Pause && std::exchange(_isTogglePausedTweens, false))
        _timeSequence.Play();

    switch (change.CoreStateType) {
    case CoreStateType::MainMenu:
        Reset();
        break;
    case CoreStateType::Play:
        _clock.SetTimeScale(_lastTimeScale);
        break;
    case CoreStateType::Pause:
        // On a repeated Pause the clock already has PausedTimeScale, and saving that would leave
        // play all but frozen afterwards.
        if (change.LastCoreStateType != CoreStateType::Pause)
            _lastTimeScale = _clock.TimeScale();
        EnterPause();
        break;
    case CoreStateType::PreparingGameOver:
        // The clock stays at the scale the change had reached.
        _timeSequence.Kill();
        break;
    }
}

void TimeScaleController::EnterPause() {
    _clock.SetTimeScale(PausedTimeScale);
    // The sequence is unscaled, so the tiny scale does not stop it and it has to be paused itself.
    // While the tablet opens it runs on.
    if (!_coreStateData.IsOpeningTabletUp()) {
        _isTogglePausedTweens = true;
        _timeSequence.Pause();
    }
}

void TimeScaleController::KillChanges() {
    _timeSequence.Kill();
    _impactTimeFreezeDelaySequence.Kill();
}

void TimeScaleController::Reset() {
    KillChanges();
    // Cleared together with the clock, or the next change to Play would bring back an old scale.
    _lastTimeScale = 1;
    _clock.SetTimeScale(1);
}

} // namespace game
