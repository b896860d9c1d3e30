#pragma once

#include "vehicle/health/DrainPlayerHpType.h"

namespace engine {
class Clock;
} // namespace engine

namespace game {

/// One cause of lost health, which takes a little in every frame for as long as it lasts.
class DrainPlayerHpState {
public:
    virtual ~DrainPlayerHpState() = default;

    virtual DrainPlayerHpType DrainType() const = 0;
    /// What it takes in this frame. To be asked once a frame, since a state may pay for it from its budget.
    virtual float DrainRate(const engine::Clock& clock);

    /// The budget that is left. The state is over once this is 0 or less.
    float CurrentDamageValue() const { return _damage; }
    /// Holds the drain back for this many seconds of game time from now.
    void AddDrainDelay(const engine::Clock& clock, float delayDuration);
    bool IsStartDelay(const engine::Clock& clock) const;

protected:
    /// `drainSpeed` is health a second, at one frame for each physics step.
    explicit DrainPlayerHpState(float drainSpeed);

    float _damage = 1;

private:
    float _drainRate; ///< Health per frame.
    float _startDelay = 0;
    float _addDelayTimestamp = 0;
};

/// A hit: drains until it has taken its damage.
class PHDSDamage final : public DrainPlayerHpState {
public:
    explicit PHDSDamage(float damage) : DrainPlayerHpState(1) { _damage = damage; }

    DrainPlayerHpType DrainType() const override { return DrainPlayerHpType::Damage; }
    float DrainRate(const engine::Clock& clock) override;
};

/// A patient in critical health slowly fades.
class PHDSCriticalHp final : public DrainPlayerHpState {
public:
    PHDSCriticalHp() : DrainPlayerHpState(0.01f) {}

    DrainPlayerHpType DrainType() const override { return DrainPlayerHpType::CriticalHp; }
};

/// The vehicle has stalled.
class PHDSMoveWarning final : public DrainPlayerHpState {
public:
    PHDSMoveWarning() : DrainPlayerHpState(0.5f) {}

    DrainPlayerHpType DrainType() const override { return DrainPlayerHpType::MoveWarning; }
};

/// A fatal hit, or the vehicle has left the screen.
class PHDSDeath final : public DrainPlayerHpState {
public:
    PHDSDeath() : DrainPlayerHpState(5) {}

    DrainPlayerHpType DrainType() const override { return DrainPlayerHpType::Death; }
};

} // namespace game
