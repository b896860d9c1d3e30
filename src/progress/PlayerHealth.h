#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class SignalBus;
class Tweens;
} // namespace engine

namespace game {

class PlayerData;

/// The share of `PlayerDataController` that drains and restores the patient's health, which starts full.
class PlayerHealth final {
public:
    PlayerHealth(PlayerData& playerData, engine::SignalBus& signalBus, engine::Tweens& tweens);

    /// One frame of play: takes the drain, and reports a crossing of the critical line and the end of the health.
    void UpdateHp(float drain);

    /// Raises the health over a moment. A restore that is under way counts in full, and a drain meanwhile is lost.
    /// Does nothing while the health is spent.
    void RestoreHp(float value);
    void RestoreFullHp();
    /// The run is lost: the health is 0 until it is restored in full, whatever restore was under way.
    void Spend();

    /// Forgets that the health was reported critical, without a signal.
    void ForgetCriticalHp() { _isCriticalHpNotifyFlag = false; }

private:
    void DebitHp(float value);

    PlayerData& _playerData;
    engine::SignalBus& _signalBus;
    engine::Tweens& _tweens;
    engine::Tween _restorePlayerHpTween;
    bool _isCriticalHpNotifyFlag = false;
    bool _isSpent = false;
};

} // namespace game
