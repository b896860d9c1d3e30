#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "world/obstacles/ObstacleType.h"

namespace engine {
class Clock;
class Tweens;
} // namespace engine

namespace game {

struct CoreStateData;
struct SignalCoreChangeTimeScale;
struct SignalCoreStateChange;

/// Changes the time scale for everybody else: on request, for an instant at a hit, and for the pause.
/// The newest change always replaces the one that runs, and all of them count real time.
class TimeScaleController final : public engine::Disposable {
public:
    TimeScaleController(engine::SignalBus& signalBus, const CoreStateData& coreStateData, engine::Tweens& tweens,
                        engine::Clock& clock);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void SetTimeScale(const SignalCoreChangeTimeScale& request);
    void OnImpactObstacle(ObstacleType obstacleType);
    /// Stops time and lets it go again; `length` is 1 for the lightest hit.
    void ImpactFreeze(float length);
    void OnStateChange(const SignalCoreStateChange& change);
    void EnterPause();
    void KillChanges();
    void Reset();

    const CoreStateData& _coreStateData;
    engine::Tweens& _tweens;
    engine::Clock& _clock;
    engine::Subscriptions _subscriptions;

    /// The scale with which play resumes.
    float _lastTimeScale = 1;
    engine::Tween _timeSequence;
    engine::Tween _impactTimeFreezeDelaySequence;
    /// The pause holds `_timeSequence`.
    bool _isTogglePausedTweens = false;
};

} // namespace game
