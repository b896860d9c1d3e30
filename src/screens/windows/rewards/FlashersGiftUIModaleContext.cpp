/*
 * Shows the size of the gift and passes the button's tap on as a back event. It grants nothing
 * itself.
 */
#include "screens/windows/rewards/FlashersGiftUIModaleContext.h"

#include "core/signals/InputSignals.h"
#include "core/utils/Utils.h"
#include "engine/signals/SignalBus.h"

namespace game {

FlashersGiftUIModaleContext::FlashersGiftUIModaleContext(engine::SignalBus& signalBus) : _signalBus(signalBus) {
    AddCommand("OnClickGetFlashers", &FlashersGiftUIModaleContext::OnClickGetFlashers);
}

void FlashersGiftUIModaleContext::SetFlashersGiftCount(int flashersCount) {
    TextGiftCount.Set(Utils::SweetMoney(flashersCount));
}

void FlashersGiftUIModaleContext::OnClickGetFlashers() {
    // Carries no data about the gift, so the receiver can't tell this tap from another back event.
    _signalBus.Publish<SignalCoreBackEvent>();
}

} // namespace game
