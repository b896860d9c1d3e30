/*
 * Declares a store that is also its own controller: Initialize passes the object itself to the
 * listener, which can then start and confirm purchases on it. The private steps run from
 * description through confirmation to delivery, or end in a refusal.
 */
#pragma once

#include <set>

#include "platform/Store.h"

namespace engine {
class TextTables;
} // namespace engine

namespace platform {

class AlertPanel;
class DesktopPanels;
class Replies;
class TrustedClock;
struct CatalogueEntry;
struct DesktopSettings;

/// Sells the products of its settings for nothing, after a dialog that says so.
class DesktopStore final : public Store, public StoreController {
public:
    DesktopStore(DesktopPanels& panels, Replies& replies, const DesktopSettings& settings,
                 const engine::TextTables& texts, const TrustedClock& clock);

    std::string_view PlatformName() const override { return "Desktop"; }
    void Initialize(StoreListener& listener, const std::vector<std::string>& consumableIds) override;

    const std::vector<Product>& Products() const override { return _products; }
    void InitiatePurchase(const Product& product) override;
    // Does nothing for an identifier that is not pending. The set is searched by std::string,
    // hence the conversion.
    void ConfirmPendingPurchase(std::string_view productId) override { _pendingIds.erase(std::string(productId)); }

private:
    Product Describe(const std::string& productId) const;
    void AskToConfirm(const Product& product, const CatalogueEntry& entry);
    // Takes a copy, because it fills in the transaction identifier and the receipt.
    void Deliver(Product product);
    void Refuse(const Product& product, PurchaseFailureReason reason);

    AlertPanel& _panel;
    Replies& _replies;
    const DesktopSettings& _settings;
    const engine::TextTables& _texts;
    const TrustedClock& _clock;
    // Null until Initialize, which must therefore precede any purchase.
    StoreListener* _listener = nullptr;
    std::vector<Product> _products;
    /// The products whose purchase has been started and is not finished.
    std::set<std::string> _pendingIds;
    // Raised before use, so the first delivery of this object is number 1.
    int _purchaseCount = 0;
};

} // namespace platform
