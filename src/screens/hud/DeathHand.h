#pragma once

#include "engine/base/Math.h"
#include "screens/hud/DrainPlayerHpAnimationState.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

class InGameUIContext;
struct SignalCoreSetDrainPlayerHp;

/// The hand that reaches for the health display while health drains, and the drops that it squeezes out.
class DeathHand final {
public:
    /// `startDelay` is the seconds that it takes to arrive.
    DeathHand(InGameUIContext& context, engine::Animator& animator, engine::ParticleSystem& drops, float startDelay)
        : _context(context), _animator(animator), _drops(drops), _startDelay(startDelay) {}

    void OnDrain(const SignalCoreSetDrainPlayerHp& drain);
    /// Takes up its work again after the display has been out of sight.
    void Resume();
    /// Out of sight at once, and idle.
    void Hide();
    void SetDropsColor(engine::Color color);

private:
    using State = DrainPlayerHpAnimationState;

    State StateAfter(const SignalCoreSetDrainPlayerHp& drain) const;
    void SetActive(bool isActive);
    void Work();
    void Rest();
    void Animate(State state);

    InGameUIContext& _context;
    engine::Animator& _animator;
    engine::ParticleSystem& _drops;
    float _startDelay;
    State _state = State::Idle;
    /// It is on the display or on its way there.
    bool _isActive = false;
};

} // namespace game
