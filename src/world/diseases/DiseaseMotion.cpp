/*
 * Moves a disease's body with tweens that run on the physics clock. `InitIdleSequence` starts the
 * looping idle steps, and `ReactTo` then pauses, restarts or replaces them by the vehicle's
 * distance. The three tween handles are the state: whether one is empty, paused or playing decides
 * what the next `ReactTo` does.
 */
#include "world/diseases/DiseaseMotion.h"

#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr int AxisX = 0;
constexpr int AxisY = 1;
constexpr float ZeroHeightTolerance = 0.01f;
constexpr float MoveToZeroDuration = 1;

} // namespace

DiseaseMotion::DiseaseMotion(const DiseaseBehaviour& behaviour, engine::RigidBody& body, engine::Vec2 screenSize,
                             engine::Tweens& tweens, engine::Random& random, Callbacks callbacks)
    : _behaviour(behaviour),
      _body(body),
      _screenSize(screenSize),
      _tweens(tweens),
      _random(random),
      _callbacks(std::move(callbacks)) {}

void DiseaseMotion::InitIdleSequence() {
    Kill();
    // Steps along y assume a start at height 0. From a height of 0.5 the body first moves back for
    // a second, and completion calls this method again, which then finds the height within
    // tolerance and starts the steps.
    if (std::abs(_body.MoveTarget().y) > ZeroHeightTolerance)
        _idleSequence = MoveAlong(AxisY, 0, MoveToZeroDuration).OnComplete([this] { InitIdleSequence(); });
    else if (!_behaviour.IdleSteps.empty())
        StartIdleSteps();
}

void DiseaseMotion::ReactTo(engine::Vec2 vehicle) {
    const float distance = glm::distance(vehicle, _body.Position()) / _screenSize.x;
    if (_behaviour.StopRangeFactor)
        distance < *_behaviour.StopRangeFactor ? Stop() : Resume();
    // A run that is under way or paused is not started again at each step.
    if (_behaviour.StartRunRangeFactor && !_runSequence && distance < *_behaviour.StartRunRangeFactor)
        StartRun();
    // Only the distance ahead counts, so a disease behind the vehicle is visible too.
    if (_behaviour.DelayVisibleRun)
        WatchVisibility(_body.Position().x < vehicle.x + _screenSize.x);
}

void DiseaseMotion::Kill() {
    _idleSequence.Kill();
    _runSequence.Kill();
    _visibleTimeoutTween.Kill();
}

void DiseaseMotion::StartIdleSteps() {
    // Targets are absolute and fixed before the loop starts, so repeated rounds don't drift. With
    // a drawn y amplitude of 0.5 and a screen height of 10, the reach is 2.5, and a step with `Y`
    // -1 goes to -2.5.
    const float originX = _body.MoveTarget().x;
    const float reachY = _random.Range(_behaviour.AmplitudeY.x, _behaviour.AmplitudeY.y) * _screenSize.y / 2;
    const float reachX = _random.Range(_behaviour.AmplitudeX.x, _behaviour.AmplitudeX.y);
    _idleSequence = _tweens.Sequence().SetClock(engine::TweenClock::PhysicsStep).SetLoops(engine::Tween::Forever);
    for (const DiseaseIdleStep& step : _behaviour.IdleSteps) {
        const float target = step.X ? originX + *step.X * reachX : *step.Y * reachY;
        _idleSequence.Append(MoveAlong(step.X ? AxisX : AxisY, target, step.Duration).SetEase(step.Ease));
    }
}

void DiseaseMotion::StartRun() {
    // The idle steps may move the body along x as well, so they must end before the run takes
    // over.
    Kill();
    _callbacks.OnAction();
    const float target = _body.Position().x + _screenSize.x * _behaviour.RunDistanceFactor;
    _runSequence = MoveAlong(AxisX, target, _behaviour.RunDuration).OnComplete(_callbacks.OnRunComplete);
}

void DiseaseMotion::Stop() {
    // `ReactTo` calls this at every step within range; the idle sequence still plays only at the
    // first, so the action is reported once.
    if (_idleSequence.IsPlaying())
        _callbacks.OnAction();
    _idleSequence.Pause();
    _runSequence.Pause();
    _body.SetVelocity({0, 0});
    _visibleTimeoutTween.Kill();
}

void DiseaseMotion::Resume() {
    // A paused sequence is the mark that `Stop` left. The idle motion starts afresh from where the
    // body stands.
    if (_idleSequence && !_idleSequence.IsPlaying()) {
        _callbacks.OnAction();
        InitIdleSequence();
    }
    // The run starts over too, with its full distance and duration from the present position.
    if (_runSequence && !_runSequence.IsPlaying())
        StartRun();
}

void DiseaseMotion::WatchVisibility(bool isVisible) {
    if (!isVisible)
        _visibleTimeoutTween.Kill();
    else if (!_visibleTimeoutTween && !_runSequence)
        _visibleTimeoutTween = _tweens.DelayedCall(*_behaviour.DelayVisibleRun, [this] { StartRun(); });
}

engine::Tween DiseaseMotion::MoveAlong(int axis, float target, float duration) {
    const auto move = [this, axis](float value) {
        // Starting from the move target, not the position, keeps what was already asked for on the
        // other axis.
        engine::Vec2 position = _body.MoveTarget();
        position[axis] = value;
        _body.MovePosition(position);
    };
    return _tweens.To([this, axis] { return _body.MoveTarget()[axis]; }, move, target, duration)
        .SetEase(engine::Ease::Linear)
        .SetClock(engine::TweenClock::PhysicsStep);
}

} // namespace game
