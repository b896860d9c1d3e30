/*
 * Shows the chosen number of flashers with its price, and turns the window's buttons into signals.
 * It decides nothing about the purchase: the controller answers the signals, works out the figures
 * and hands them back through `UpdateFlashersCount`. The only state handled here is the punch of
 * the count, which is drawn through a bound scale.
 */
#include "screens/windows/flashers/FlasherBuyUIModaleContext.h"

#include "core/signals/MenuSignals.h"
#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr engine::Vec3 PunchScale{0.4f};
constexpr float PunchDuration = 0.3f;
constexpr engine::Swing PunchSwing{.Vibrato = 1, .Elasticity = 0};

} // namespace

FlasherBuyUIModaleContext::FlasherBuyUIModaleContext(engine::SignalBus& signalBus, engine::Tweens& tweens,
                                                     engine::Log& log)
    : _signalBus(signalBus), _tweens(tweens), _log(log) {
    // The names are the keys by which the scene's buttons find these handlers, so renaming one
    // here means renaming it there too.
    AddCommand("OnClickBuy", &FlasherBuyUIModaleContext::OnClickBuy);
    AddCommand("OnClickIncreaseFlashers", &FlasherBuyUIModaleContext::OnClickIncreaseFlashers);
    AddCommand("OnClickDecreaseFlashers", &FlasherBuyUIModaleContext::OnClickDecreaseFlashers);
    AddCommand("OnClickGoStoreTablets", &FlasherBuyUIModaleContext::OnClickGoStoreTablets);
}

// Both numbers come from the caller and must belong to the same choice, as they are not checked
// against each other. The flag is false when the window opens, so that the count appears at rest.
void FlasherBuyUIModaleContext::UpdateFlashersCount(int flashersCount, int price, bool isImpulseAnimation) {
    TextFlashersPacksCount.Set(Utils::SweetMoney(flashersCount));
    TextPrice.Set(Utils::SweetMoney(price));
    if (isImpulseAnimation)
        DOFlasherCountPunchAnimation();
}

// Also called on its own, to answer a tap that changes nothing. The scale goes back to 1 when the
// tween is killed, so a punch cut short can't leave the text at an odd size for the next one to
// start from.
void FlasherBuyUIModaleContext::DOFlasherCountPunchAnimation() {
    // In real time, as the window also opens over a paused run.
    _countTween.Replace(_tweens.Punch(engine::ValueOf(ScaleTextFlashersCount), PunchScale, PunchDuration, PunchSwing))
        .SetUnscaled()
        .OnKill([this] { ScaleTextFlashersCount.Set(engine::Vec3(1)); });
}

void FlasherBuyUIModaleContext::OnClickBuy() {
    _log.Info("FlasherBuyUIModaleContext->OnClickBuy. ");
    _signalBus.Publish<SignalMenuClickFlashersBuy>();
}

void FlasherBuyUIModaleContext::OnClickIncreaseFlashers() {
    _log.Info("FlasherBuyUIModaleContext->OnClickIncreaseFlashers. ");
    // Both directions share one signal, and the flag alone tells them apart. The count on screen
    // stays as it is until the controller replies.
    _signalBus.Publish(SignalMenuClickChangeFlashers{.IsIncrease = true});
}

void FlasherBuyUIModaleContext::OnClickDecreaseFlashers() {
    _log.Info("FlasherBuyUIModaleContext->OnClickDecreaseFlashers. ");
    _signalBus.Publish(SignalMenuClickChangeFlashers{.IsIncrease = false});
}

void FlasherBuyUIModaleContext::OnClickGoStoreTablets() {
    _log.Info("FlasherBuyUIModaleContext->OnClickGoStoreTablets.");
    _signalBus.Publish<SignalMenuClickStoreTablets>();
}

} // namespace game
