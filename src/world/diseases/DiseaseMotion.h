#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "world/diseases/DiseaseBehaviour.h"

namespace engine {
class Random;
class RigidBody;
class Tweens;
} // namespace engine

namespace game {

/// Moves a disease that has not been hit: its idle motion, its stops and its runs, all by physics moves.
class DiseaseMotion final {
public:
    struct Callbacks {
        /// It starts to run, stops or resumes.
        std::function<void()> OnAction;
        std::function<void()> OnRunComplete;
    };

    DiseaseMotion(const DiseaseBehaviour& behaviour, engine::RigidBody& body, engine::Vec2 screenSize,
                  engine::Tweens& tweens, engine::Random& random, Callbacks callbacks);

    /// Starts the idle motion afresh, after a move back to height 0 where one is needed.
    void InitIdleSequence();
    /// Stops, resumes or runs, as the kind does at the vehicle's distance. For each physics step.
    void ReactTo(engine::Vec2 vehicle);
    void Kill();

private:
    void StartIdleSteps();
    void StartRun();
    void Stop();
    void Resume();
    void WatchVisibility(bool isVisible);
    engine::Tween MoveAlong(int axis, float target, float duration);

    const DiseaseBehaviour& _behaviour;
    engine::RigidBody& _body;
    engine::Vec2 _screenSize;
    engine::Tweens& _tweens;
    engine::Random& _random;
    Callbacks _callbacks;
    engine::Tween _idleSequence;
    engine::Tween _runSequence;
    engine::Tween _visibleTimeoutTween;
};

} // namespace game
