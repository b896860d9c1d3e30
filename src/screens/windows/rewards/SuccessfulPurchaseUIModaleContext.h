#pragma once

#include "screens/windows/rewards/ReceiptUIModaleContext.h"

namespace game {

/// Confirms the purchase of a currency pack.
class SuccessfulPurchaseUIModaleContext final : public ReceiptUIModaleContext {
public:
    using ReceiptUIModaleContext::ReceiptUIModaleContext;

    ModaleUIContextType ContextType() const override { return ModaleUIContextType::SuccessfulPurchase; }
};

} // namespace game
