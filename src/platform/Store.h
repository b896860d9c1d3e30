#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"

namespace platform {

/// A consumable as the store describes it.
struct Product {
    std::string Id;
    std::string StoreSpecificId;
    bool IsAvailableToPurchase = false;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    double LocalizedPrice = 0;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    /// Empty, like the receipt, except in the report of a purchase.
    std::string TransactionId;
    /// The proof of the purchase: JSON with "Store", "TransactionID" and "Payload". Never log it.
    std::string Receipt;

    bool HasReceipt() const { return !Receipt.empty(); }
};

ENGINE_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);
ENGINE_ENUM(PurchaseFailureReason, ExistingPurchasePending, ProductUnavailable, UserCancelled);

enum class PurchaseProcessingResult {
    Complete,
    /// The product cannot be bought again before `StoreController::ConfirmPendingPurchase`.
    Pending
};

/// A store that is open for business.
class StoreController {
public:
    virtual ~StoreController() = default;

    /// One for each identifier that the store was initialized with.
    virtual const std::vector<Product>& Products() const = 0;
    /// Answered by exactly one of the listener's `ProcessPurchase` and `OnPurchaseFailed`.
    virtual void InitiatePurchase(const Product& product) = 0;
    virtual void ConfirmPendingPurchase(std::string_view productId) = 0;
};

/// Gets the store's answers, each in a later frame than its request.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized(StoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// Sells consumable products.
class Store {
public:
    virtual ~Store() = default;

    /// The name of the platform, for the log.
    virtual std::string_view PlatformName() const = 0;
    /// The listener must live as long as the scene.
    virtual void Initialize(StoreListener& listener, const std::vector<std::string>& consumableIds) = 0;
};

} // namespace platform
