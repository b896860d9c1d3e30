/*
 * Computes what one cause of drain takes in a frame, which is nothing during its start delay. Only
 * a hit pays from its budget; the other causes last until they are removed.
 */
#include "vehicle/health/DrainPlayerHpState.h"

#include "engine/base/Clock.h"

namespace game {

// With a step of 0.02 s, a speed of 0.5 gives 0.01 a frame.
DrainPlayerHpState::DrainPlayerHpState(float drainSpeed) : _drainRate(engine::Clock::FixedDeltaTime * drainSpeed) {}

float DrainPlayerHpState::DrainRate(const engine::Clock& clock) {
    return IsStartDelay(clock) ? 0 : _drainRate;
}

void DrainPlayerHpState::AddDrainDelay(const engine::Clock& clock, float delayDuration) {
    // Zero leaves an earlier delay untouched.
    if (delayDuration <= 0)
        return;
    _startDelay = delayDuration;
    _addDelayTimestamp = clock.Time();
}

bool DrainPlayerHpState::IsStartDelay(const engine::Clock& clock) const {
    return _startDelay > 0 && clock.Time() < _addDelayTimestamp + _startDelay;
}

float PHDSDamage::DrainRate(const engine::Clock& clock) {
    const float rate = DrainPlayerHpState::DrainRate(clock);
    // A delayed frame costs nothing, and the last payment may take the budget below 0.
    _damage -= rate;
    return rate;
}

} // namespace game
