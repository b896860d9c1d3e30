#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "vehicle/flasher/PlayerFlasherState.h"

namespace engine {
class Log;
class Tweens;
} // namespace engine

namespace game {

class PlayerData;
struct CoreStateData;
struct PlayerControllerSettings;
struct PlayerFlasherStateData;
struct TutorialData;

/// Switches the roof flasher on at a double tap, fitting a new one from the stock when it is broken, and off when its
/// time is up, when it breaks and at a revive.
class PlayerFlasherController final : public engine::Disposable {
public:
    PlayerFlasherController(engine::SignalBus& signalBus, const PlayerControllerSettings& settings,
                            const CoreStateData& coreState, const PlayerFlasherStateData& flasherState,
                            const PlayerData& playerData, const TutorialData& tutorial, engine::Tweens& tweens,
                            engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnDoubleTap();
    void OnReanimate();
    /// False when the flasher is broken and cannot be replaced now.
    bool ActivateFlasher(PlayerFlasherState state);
    bool CheckSetupFlasher();
    void DisableFlasher();
    /// While the delay runs no flasher is taken from the stock, so that frantic tapping does not empty it.
    void SetFlasherBuyDelay(float delayDuration);
    bool IsFlasherBuyDelay() const { return _flasherBuyDelay.IsActive(); }

    engine::SignalBus& _signalBus;
    const PlayerControllerSettings& _settings;
    const CoreStateData& _coreState;
    const PlayerFlasherStateData& _flasherState;
    const PlayerData& _playerData;
    const TutorialData& _tutorial;
    engine::Tweens& _tweens;
    engine::Log& _log;
    engine::Tween _flasherBuyDelay;
    engine::Tween _flasherActiveTimerTween;
    engine::Subscriptions _subscriptions;
};

} // namespace game
