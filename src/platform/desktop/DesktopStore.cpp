/*
 * Looks products up in the settings' catalogue, asks the player to confirm a purchase and reports
 * the outcome to the listener. Initialize has to come first, since every outcome goes to the
 * listener that it stores. Neither it nor InitiatePurchase calls the listener directly: results
 * arrive in a later frame, through Replies or the alert panel. An identifier stays in the pending
 * set while its dialog is open, and longer if the listener answers Pending.
 */
#include "platform/desktop/DesktopStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/text/ReplaceAll.h"
#include "engine/text/TextTables.h"
#include "platform/TrustedClock.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/Replies.h"
#include "platform/desktop/panels/DesktopPanels.h"

namespace platform {

namespace {

constexpr double CentsPerUnit = 100;

// The order is dumped to text inside the payload, so a reader parses the outer object first and
// then the string under "json" once more.
std::string MakeReceipt(const Product& product, std::int64_t time) {
    const nlohmann::json order{{"orderId", product.TransactionId}, {"productId", product.Id}, {"purchaseTime", time}};
    const nlohmann::json payload{{"json", order.dump()}, {"signature", "unsigned-test-purchase"}};
    return nlohmann::json{{"Store", "Desktop"}, {"TransactionID", product.TransactionId}, {"Payload", payload}}.dump();
}

} // namespace

DesktopStore::DesktopStore(DesktopPanels& panels, Replies& replies, const DesktopSettings& settings,
                           const engine::TextTables& texts, const TrustedClock& clock)
    : _panel(panels.Alert), _replies(replies), _settings(settings), _texts(texts), _clock(clock) {}

void DesktopStore::Initialize(StoreListener& listener, const std::vector<std::string>& consumableIds) {
    _listener = &listener;
    for (const std::string& id : consumableIds)
        _products.push_back(Describe(id));
    // One purchasable product is enough for success; the others stay in the list.
    _replies.Post([this] {
        if (std::ranges::any_of(_products, &Product::IsAvailableToPurchase))
            _listener->OnInitialized(*this);
        else
            _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    });
}

// An identifier without a catalogue entry still gives a product, with its identifiers alone filled
// in, so the list keeps one entry for each requested identifier.
Product DesktopStore::Describe(const std::string& productId) const {
    Product product{.Id = productId, .StoreSpecificId = productId};
    if (const auto entry = _settings.Products.find(productId); entry != _settings.Products.end()) {
        product.IsAvailableToPurchase = true;
        product.LocalizedTitle = _texts.Localize(entry->second.TitleKey);
        product.LocalizedDescription = _texts.Localize("TK_DESKTOP_PURCHASE_TITLE");
        // The divisor is a double, which keeps the fraction: 250 cents give 2.5, shown as "2.50
        // EUR" when the currency code is EUR.
        product.LocalizedPrice = entry->second.PriceInCents / CentsPerUnit;
        product.LocalizedPriceString = fmt::format("{:.2f} {}", product.LocalizedPrice, _settings.CurrencyCode);
        product.IsoCurrencyCode = _settings.CurrencyCode;
    }
    return product;
}

void DesktopStore::InitiatePurchase(const Product& product) {
    const auto entry = _settings.Products.find(product.Id);
    // Unknown products are refused before they can enter the pending set. The insert then tests
    // and marks in one step: it reports false when the identifier is already there, so a second
    // request cannot open a second dialog.
    if (entry == _settings.Products.end())
        Refuse(product, PurchaseFailureReason::ProductUnavailable);
    else if (!_pendingIds.insert(product.Id).second)
        Refuse(product, PurchaseFailureReason::ExistingPurchasePending);
    else
        AskToConfirm(Describe(product.Id), entry->second);
}

void DesktopStore::AskToConfirm(const Product& product, const CatalogueEntry& entry) {
    Alert alert{.Title = _texts.Localize("TK_DESKTOP_PURCHASE_TITLE"),
                .Message = _texts.Localize("TK_DESKTOP_PURCHASE_DESC"),
                .Negative = _texts.Localize("TK_DESKTOP_CANCEL"),
                .Positive = _texts.Localize("TK_DESKTOP_PURCHASE_CONFIRM")};
    engine::ReplaceAll(alert.Message, "{0}", product.LocalizedTitle);
    engine::ReplaceAll(alert.Message, "{1}", product.LocalizedPriceString);
    // The product is captured by copy, because the one passed in is a temporary that is gone
    // before the player answers.
    _panel.Show(alert, entry.Picture, [this, product](std::optional<AlertButton> button) {
        // Cleared before the outcome is known, so that Deliver can mark it again, and a listener
        // told of a failure can start the same purchase anew.
        _pendingIds.erase(product.Id);
        if (button == AlertButton::Positive)
            Deliver(product);
        else
            _listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
    });
}

void DesktopStore::Deliver(Product product) {
    // The counter tells apart purchases made within the same second: the second one at time 1000
    // becomes "test-1000-2".
    product.TransactionId = fmt::format("test-{}-{}", _clock.Now(), ++_purchaseCount);
    product.Receipt = MakeReceipt(product, _clock.Now());
    // A pending product cannot be bought again until ConfirmPendingPurchase releases its
    // identifier.
    if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Pending)
        _pendingIds.insert(product.Id);
}

void DesktopStore::Refuse(const Product& product, PurchaseFailureReason reason) {
    _replies.Post([this, product, reason] { _listener->OnPurchaseFailed(product, reason); });
}

} // namespace platform
