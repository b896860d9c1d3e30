/*
 * Gives the receipt windows a shared OK button that publishes a back event.
 */
#include "screens/windows/rewards/ReceiptUIModaleContext.h"

#include "core/signals/InputSignals.h"
#include "engine/signals/SignalBus.h"

namespace game {

ReceiptUIModaleContext::ReceiptUIModaleContext(engine::SignalBus& signalBus) : _signalBus(signalBus) {
    // Registered in the base, so a derived window gets the button without adding anything.
    AddCommand("OnClickOk", &ReceiptUIModaleContext::OnClickOk);
}

void ReceiptUIModaleContext::OnClickOk() {
    _signalBus.Publish<SignalCoreBackEvent>();
}

} // namespace game
