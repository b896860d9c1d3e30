#pragma once

#include <string_view>

#include "engine/container/Lifecycle.h"
#include "services/purchases/Purchasable.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

/// The base of whatever sells products. By itself it only logs.
class Purchaser : public engine::Disposable {
public:
    void Dispose() override { Clear(); }
    virtual void Clear() {}
    virtual void PurchaseProduct(const Purchasable& purchasable);
    /// A server has answered about a purchase.
    virtual void PurchaseComplete(int result, std::string_view packId, std::string_view transactionID,
                                  std::string_view payload);
    /// Finishes a purchase that was left pending.
    virtual void ConfirmPurchase(std::string_view productId) = 0;

protected:
    Purchaser(engine::Log& log, std::string_view platformName) : _log(log), _platformName(platformName) {}

    engine::Log& _log;

private:
    std::string _platformName;
};

} // namespace game
