/*
 * Grows a bonus up to its cap and tweens it to zero on removal.
 */
#include "vehicle/speed/PlayerSpeedStatus.h"

#include "engine/tween/Tweens.h"

namespace game {

float PlayerSpeedStatus::GetSpeed(float deltaTime) {
    // At a rate of 20, a frame of 0.05 seconds adds 1.
    _currentSpeed = std::min(_currentSpeed + deltaTime * SpeedIncreaseMultiply(), _addSpeed);
    return _currentSpeed;
}

void PlayerSpeedStatus::Remove(engine::Tweens& tweens, engine::Tween::Callback actionFinishRemove) {
    _removeStatusTween.Replace(tweens.To(_currentSpeed, 0, SpeedRemoveDuration()))
        .OnComplete(std::move(actionFinishRemove));
}

} // namespace game
