/*
 * Drains and restores the health in `PlayerData`, either at once or through one tween, and
 * publishes what listeners must know about it. The tween and the spent flag are shared by the
 * restoring methods: each of them kills the running tween before it sets a new course, and a spent
 * health refuses partial restores until `RestoreFullHp`.
 */
#include "progress/PlayerHealth.h"

#include <algorithm>

#include "core/signals/HealthSignals.h"
#include "core/utils/Utils.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "progress/PlayerData.h"

namespace game {

namespace {

/// Seconds.
constexpr float RestoreDuration = 0.3f;
/// The health is kept to this many decimals, so that many small debits end on exactly 0.
constexpr int HpDecimals = 5;

} // namespace

PlayerHealth::PlayerHealth(PlayerData& playerData, engine::SignalBus& signalBus, engine::Tweens& tweens)
    : _playerData(playerData), _signalBus(signalBus), _tweens(tweens) {
    RestoreFullHp();
}

// The debit comes first, so both checks see the new health. The flag remembers the last report, so
// staying on one side of the critical line publishes nothing.
void PlayerHealth::UpdateHp(float drain) {
    if (drain > 0)
        DebitHp(drain);
    if (_playerData.IsCriticalHp() != _isCriticalHpNotifyFlag) {
        _isCriticalHpNotifyFlag = !_isCriticalHpNotifyFlag;
        _signalBus.Publish(SignalCoreCriticalHp{.IsCritical = _isCriticalHpNotifyFlag});
    }
    // Published on every call that finds the health used up, not just on the first.
    if (_playerData.Hp() <= 0)
        _signalBus.Publish(SignalCoreHpOver{});
}

void PlayerHealth::RestoreHp(float value) {
    if (_isSpent)
        return;
    // Killing runs `OnKill`, which jumps to the old target. The new target must be computed after
    // that, or the rest of the old restore would be missing from it.
    _restorePlayerHpTween.Kill();
    const float target = std::clamp(_playerData.Hp() + value, 0.0f, PlayerData::MAX_HP_VALUE);
    _restorePlayerHpTween = _tweens
                                .To([this] { return _playerData.Hp(); }, [this](float hp) { _playerData.SetHp(hp); },
                                    target, RestoreDuration)
                                .SetClock(engine::TweenClock::Late)
                                .OnKill([this, target] { _playerData.SetHp(target); });
}

void PlayerHealth::RestoreFullHp() {
    _isSpent = false;
    _restorePlayerHpTween.Kill();
    _playerData.SetHp(PlayerData::MAX_HP_VALUE);
}

void PlayerHealth::Spend() {
    _isSpent = true;
    // Must precede `SetHp`: the `OnKill` handler would otherwise lift the health back to the
    // restore's target.
    _restorePlayerHpTween.Kill();
    _playerData.SetHp(0);
}

void PlayerHealth::DebitHp(float value) {
    const float left = std::max(0.0f, _playerData.Hp() - Utils::Round(value, HpDecimals));
    _playerData.SetHp(Utils::Round(left, HpDecimals));
}

} // namespace game
