/*
 * Turns double taps, crashes and revives into flasher signals, and reads the flasher's state
 * without writing it. A tap during play activates the flasher, first requesting a new one if the
 * old is broken, and starts the timer that ends the activation. Two tweens hold its own state: one
 * is the running time of the flasher, the other a pause during which no replacement is allowed.
 */
#include "vehicle/flasher/PlayerFlasherController.h"

#include "core/signals/EconomySignals.h"
#include "core/signals/FlasherSignals.h"
#include "core/signals/InputSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "level/tutorial/TutorialData.h"
#include "progress/PlayerData.h"
#include "vehicle/PlayerControllerSettings.h"
#include "vehicle/flasher/PlayerFlasherStateData.h"

namespace game {

namespace {

// A crash replaces a pause that is still running: fitted at 10 s and broken at 10.2 s, the flasher
// can be replaced from 10.7 s, not from 11 s.
constexpr float BuyDelayAfterCrash = 0.5f;
constexpr float BuyDelayAfterSetup = 1;

} // namespace

PlayerFlasherController::PlayerFlasherController(engine::SignalBus& signalBus, const PlayerControllerSettings& settings,
                                                 const CoreStateData& coreState,
                                                 const PlayerFlasherStateData& flasherState,
                                                 const PlayerData& playerData, const TutorialData& tutorial,
                                                 engine::Tweens& tweens, engine::Log& log)
    : _signalBus(signalBus),
      _settings(settings),
      _coreState(coreState),
      _flasherState(flasherState),
      _playerData(playerData),
      _tutorial(tutorial),
      _tweens(tweens),
      _log(log) {
    _subscriptions.Add<SignalCoreInputDoubleTap>(signalBus, [this] { OnDoubleTap(); });
    _subscriptions.Add<SignalGamePlayerFlasherCrash>(signalBus, [this] {
        SetFlasherBuyDelay(BuyDelayAfterCrash);
        DisableFlasher();
    });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, [this] { OnReanimate(); });
}

void PlayerFlasherController::OnDoubleTap() {
    // The play check stands first, because `ActivateFlasher` publishes signals and may start the
    // buy delay.
    if (_coreState.StateType != CoreStateType::Play || !ActivateFlasher(PlayerFlasherState::TimerActivation))
        return;
    // A tap while the flasher is on replaces the timer, so the full duration counts again from
    // that tap.
    _flasherActiveTimerTween.Replace(_tweens.DelayedCall(_settings.FlasherDuration, [this] {
        _signalBus.Publish(SignalGamePlayerFlasherTimeFinish{});
        DisableFlasher();
    }));
}

void PlayerFlasherController::OnReanimate() {
    // Stops the timer too, so that a tap from before the revive cannot end a later activation.
    DisableFlasher();
    // A replacement given at a revive is not debited from the stock, and it neither checks nor
    // starts the buy delay.
    if (_flasherState.IsFlasherCrashed())
        _signalBus.Publish(SignalGameSetupNewFlasher{.IsDebitFlashers = false});
}

bool PlayerFlasherController::ActivateFlasher(PlayerFlasherState state) {
    _log.Info("PlayerFlasherController->ActivateFlasher. state: {}. currentState: {}", state,
              _flasherState.FlasherState);
    if (_flasherState.IsFlasherCrashed()) {
        if (!CheckSetupFlasher())
            return false;
        // Must precede the activation: the state goes to `Init` on this signal and to `state` on
        // the next. In the reverse order it would end at `Init` with the lamp switched off.
        _signalBus.Publish(SignalGameSetupNewFlasher{.IsDebitFlashers = true});
    }
    _signalBus.Publish(SignalGamePlayerFlasherActivate{.FlasherState = state});
    return true;
}

// More than a query: on success it starts the buy delay, so call it once for each flasher that is
// really going to be fitted.
bool PlayerFlasherController::CheckSetupFlasher() {
    // Before the gift step of the tutorial an empty stock is no obstacle, but the buy delay still
    // applies.
    const bool isFree = _tutorial.CurrentStepType < TutorialStepType::FlashersGift;
    if (!isFree && _playerData.FlashersCount() == 0) {
        // Announces the empty stock even though the count has not changed, so that listeners learn
        // of the refused tap.
        _signalBus.Publish(SignalCoreUpdateFlashers{.Count = 0});
        return false;
    }
    if (IsFlasherBuyDelay())
        return false;
    SetFlasherBuyDelay(BuyDelayAfterSetup);
    return true;
}

void PlayerFlasherController::DisableFlasher() {
    _flasherActiveTimerTween.Kill();
    _signalBus.Publish(SignalGamePlayerFlasherDisable{});
}

void PlayerFlasherController::SetFlasherBuyDelay(float delayDuration) {
    // The callback is empty because the tween serves only as a clock: `IsFlasherBuyDelay` asks
    // whether it is still active.
    _flasherBuyDelay.Replace(_tweens.DelayedCall(delayDuration, [] {}));
}

} // namespace game
