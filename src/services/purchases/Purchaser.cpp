/*
 * Writes purchase requests and the purchase server's answers to the log.
 */
#include "services/purchases/Purchaser.h"

#include "engine/base/Log.h"

namespace game {

void Purchaser::PurchaseProduct(const Purchasable& purchasable) {
    _log.Info("PurchaseProduct platform = {}. ID: {}. name: {}. price: {}", _platformName, purchasable.itemId,
              purchasable.displayName, purchasable.realPrice);
}

void Purchaser::PurchaseComplete(int result, std::string_view packId, std::string_view transactionID,
                                 std::string_view payload) {
    _log.Info("Purchase server respond: {}", result);
    _log.Info("packid = {}", packId);
    _log.Info("transactionID = {}", transactionID);
    // Only the payload's size is logged, which keeps its content out of the log: a payload of 300
    // characters appears as "[300 bytes]".
    _log.Info("payload = [{} bytes]", payload.size());
}

} // namespace game
