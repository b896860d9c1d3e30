#pragma once

#include "engine/tween/Tween.h"
#include "vehicle/speed/PlayerSpeedStatusType.h"

namespace engine {
class Tweens;
} // namespace engine

namespace game {

/// A speed bonus that grows to its full strength, and fades when it is removed.
class PlayerSpeedStatus {
public:
    explicit PlayerSpeedStatus(float addSpeed) : _addSpeed(addSpeed) {}
    virtual ~PlayerSpeedStatus() { CancelRemove(); }
    PlayerSpeedStatus(const PlayerSpeedStatus&) = delete;
    PlayerSpeedStatus& operator=(const PlayerSpeedStatus&) = delete;

    virtual PlayerSpeedStatusType CarSpeedStatusType() const = 0;

    /// Lets the bonus grow for one frame and returns it.
    float GetSpeed(float deltaTime);
    /// Fades the bonus out and then calls back; the callback may destroy the status.
    void Remove(engine::Tweens& tweens, engine::Tween::Callback actionFinishRemove);
    /// A fading bonus grows again from where it is.
    void CancelRemove() { _removeStatusTween.Kill(); }

private:
    /// The growth of the bonus in a second.
    virtual float SpeedIncreaseMultiply() const = 0;
    /// Seconds.
    virtual float SpeedRemoveDuration() const { return 1; }

    float _addSpeed;
    float _currentSpeed = 0;
    engine::Tween _removeStatusTween;
};

/// The roof flasher is on.
class PSSFlasher final : public PlayerSpeedStatus {
public:
    using PlayerSpeedStatus::PlayerSpeedStatus;

    PlayerSpeedStatusType CarSpeedStatusType() const override { return PlayerSpeedStatusType::Flasher; }

private:
    float SpeedIncreaseMultiply() const override { return 20; }
    float SpeedRemoveDuration() const override { return 1.5f; }
};

/// The vehicle is on a booster: a kick rather than a ramp.
class PSSBoosterArea final : public PlayerSpeedStatus {
public:
    using PlayerSpeedStatus::PlayerSpeedStatus;

    PlayerSpeedStatusType CarSpeedStatusType() const override { return PlayerSpeedStatusType::RoadSpeedBoosterArea; }

private:
    float SpeedIncreaseMultiply() const override { return 500; }
};

} // namespace game
