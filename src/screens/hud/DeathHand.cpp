/*
 * Moves the hand through its states as drain signals arrive, and keeps its animation and drops in
 * step. A signal that starts or stops the drain goes through SetActive, while others animate only
 * when the state changes. A hand that sets out begins in Idle, and Work plays the stored state
 * once its slide completes.
 */
#include "screens/hud/DeathHand.h"

#include "core/signals/HealthSignals.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "screens/hud/InGameUIContext.h"

#include <utility>

namespace game {

void DeathHand::OnDrain(const SignalCoreSetDrainPlayerHp& drain) {
    // Stored before the hand sets out, so a start that is already Death idles at first and plays
    // Death on arrival.
    const State last = std::exchange(_state, StateAfter(drain));
    if (drain.IsStartDrain)
        SetActive(*drain.IsStartDrain);
    else if (_state != last)
        Animate(_state);
}

DeathHand::State DeathHand::StateAfter(const SignalCoreSetDrainPlayerHp& drain) const {
    if (drain.DrainHpType == DrainPlayerHpType::None)
        return State::Idle;
    // Death holds against later drains until one of type None comes or Rest resets the state.
    if (drain.DrainHpType == DrainPlayerHpType::Death || _state == State::Death)
        return State::Death;
    if (drain.DrainHpType == DrainPlayerHpType::MoveWarning)
        return drain.IsAddDrain ? State::WarningMove : State::Normal;
    if (_state == State::WarningMove)
        return drain.IsAddDrain ? State::WarningMove : State::Normal;
    return drain.IsAddDrain ? State::Normal : _state;
}

void DeathHand::SetActive(bool isActive) {
    const engine::Tween move = _context.SetDeathHandActive(isActive, _startDelay);
    if (!isActive) {
        Rest();
        return;
    }
    _isActive = true;
    Animate(State::Idle);
    move.OnComplete([this] { Work(); });
}

void DeathHand::Resume() {
    if (_isActive)
        Work();
}

void DeathHand::Hide() {
    _context.HideDeathHand();
    Rest();
}

void DeathHand::SetDropsColor(engine::Color color) {
    _drops.SetStartColor(color);
}

void DeathHand::Work() {
    _drops.Play();
    Animate(_state);
}

void DeathHand::Rest() {
    _isActive = false;
    _state = State::Idle;
    _drops.Stop();
    Animate(_state);
}

void DeathHand::Animate(State state) {
    _animator.SetInteger("DrainAnimationState", static_cast<int>(state));
}

} // namespace game
