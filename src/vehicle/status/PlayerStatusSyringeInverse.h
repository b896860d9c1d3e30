#pragma once

#include "engine/tween/Tweens.h"
#include "vehicle/status/PlayerStatus.h"

namespace game {

/// After a syringe hit, dragging moves the road the opposite way for a while.
class PlayerStatusSyringeInverse final : public PlayerStatus {
public:
    /// `durationTime` is in seconds of scaled time, from now.
    PlayerStatusSyringeInverse(float durationTime, List& statusesList, engine::Tweens& tweens)
        : PlayerStatus(statusesList), _expiry(tweens.DelayedCall(durationTime, [this] { Kill(); })) {}
    ~PlayerStatusSyringeInverse() override { _expiry.Kill(); }

    game::PlayerStatusId PlayerStatusId() const override { return game::PlayerStatusId::SyringeInverse; }
    bool IsOnce() const override { return true; }

private:
    engine::Tween _expiry;
};

} // namespace game
