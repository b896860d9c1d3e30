/*
 * Ties the shared receipt filling to purchase requests, with nothing to add but the prefix.
 */
#pragma once

#include "screens/windows/rewards/ReceiptUIModaleContextController.h"
#include "screens/windows/rewards/SuccessfulPurchaseUIModaleContext.h"

namespace game {

/// Fills the purchase confirmation.
class SuccessfulPurchaseUIModaleContextController final
    : public ReceiptUIModaleContextController<ShowModaleWindowSuccessfulPurchaseData> {
public:
    // Takes the concrete context, so that another receipt window can't be passed by mistake; the
    // "+" shows the count as an addition.
    SuccessfulPurchaseUIModaleContextController(SuccessfulPurchaseUIModaleContext& context,
                                                engine::SignalBus& signalBus)
        : ReceiptUIModaleContextController(context, signalBus, "+") {}
};

} // namespace game
