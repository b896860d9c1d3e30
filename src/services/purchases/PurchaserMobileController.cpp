/*
 * Connects the menu's buy clicks to the platform's store and turns the store's answers into
 * signals. Initialize hands over the product ids; the store then calls OnInitialized with the
 * controller that buying and confirming both need, so before that these two only log an error. A
 * product is known by the text of its InappType in both directions: formatted into an id on the
 * way out, parsed back by FindPack on the way in. PurchaseProduct only starts a purchase, and the
 * result arrives later through ProcessPurchase or OnPurchaseFailed.
 */
#include "services/purchases/PurchaserMobileController.h"

#include <algorithm>

#include "core/signals/ServiceSignals.h"
#include "engine/base/Log.h"
#include "services/purchases/InappsData.h"

namespace game {

namespace {

/// What a test store says of every product.
constexpr std::string_view FakeDescription = "Fake description";

} // namespace

// Keeps references only, so the settings, the pack data, the store and the bus must outlive this
// object. Clicks are heard from construction on, even before the store has answered;
// PurchaseProduct turns such early ones away.
PurchaserMobileController::PurchaserMobileController(engine::SignalBus& signalBus, const Settings& settings,
                                                     InappsData& inappsData, platform::Store& store, engine::Log& log)
    : Purchaser(log, store.PlatformName()),
      _signalBus(signalBus),
      _settings(settings),
      _inappsData(inappsData),
      _store(store) {
    // The click carries an enum value. Formatting it gives the same text that Initialize
    // registers, which is what PurchaseProduct compares with the store's ids. The handler captures
    // `this`, so Clear, which Dispose calls, has to drop it before the object goes.
    _subscriptions.Add<SignalMenuClickInappItem>(
        signalBus, [this](const auto& signal) { PurchaseProduct({.itemId = fmt::format("{}", signal.InappType)}); });
}

// Sends one id for each configured row, in the order of the settings, and passes itself as the
// listener, so the outcome comes back through OnInitialized or OnInitializeFailed.
void PurchaserMobileController::Initialize() {
    _log.Info("[PurchaserMobile] Init");
    _log.Info("[PurchaserMobile] add Consumable products count = {}", _settings.InappsDataList.size());
    std::vector<std::string> productIds;
    for (const InappData& pack : _settings.InappsDataList) {
        productIds.push_back(fmt::format("{}", pack.InappType));
        _log.Info("[PurchaserMobile] add product in store id : {}", productIds.back());
    }
    _store.Initialize(*this, productIds);
}

// Keeps the controller, then adds a row with the store's price for each product that the settings
// know. Rows are appended to what the list already holds.
void PurchaserMobileController::OnInitialized(platform::StoreController& controller) {
    _log.Info("OnInitialized: PASS");
    // This pointer is also what IsInitialized tests, so purchases are accepted from here on. The
    // controller is not owned and must stay alive while this object can use it.
    _storeController = &controller;
    _log.Info("show products id after Initialized in store count = {}", controller.Products().size());
    for (const platform::Product& product : controller.Products()) {
        LogProduct(product);
        if (const auto pack = FindPack(product)) {
            // A float keeps about seven significant digits, which is enough for ordinary prices:
            // 1234567.89 would become 1234567.875.
            _inappsData.InappsDataList.push_back({.InappType = *pack,
                                                  .IsFake = product.LocalizedDescription == FakeDescription,
                                                  .MobileStorePrice = static_cast<float>(product.LocalizedPrice)});
        }
    }
    // Sent after the loop, so that listeners find the list complete. It is sent even if no product
    // matched a pack.
    _signalBus.Publish<SignalCoreInappsInitialized>();
}

// The controller pointer stays null here, which is what makes later purchases and confirmations
// end in an error message.
void PurchaserMobileController::OnInitializeFailed(platform::InitializationFailureReason reason) {
    _log.Error("Error: OnInitializeFailed InitializationFailureReason: {}", reason);
}

// The base class logs the request first, so refused attempts leave a trace too. Then the item id
// must match a store product exactly, and the store must offer that product for sale.
void PurchaserMobileController::PurchaseProduct(const Purchasable& purchasable) {
    Purchaser::PurchaseProduct(purchasable);
    if (!IsInitialized()) {
        _log.Error("[PurchaserMobile] purchasing store not initialized");
        return;
    }
    const auto& products = _storeController->Products();
    const auto product = std::ranges::find(products, purchasable.itemId, &platform::Product::Id);
    // The order of the tests matters: the end iterator must not be dereferenced, so the search
    // result is checked before the product's flag.
    if (product == products.end() || !product->IsAvailableToPurchase) {
        _log.Error("[PurchaserMobile] BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                   "available for purchase id = {}",
                   purchasable.itemId);
        return;
    }
    _log.Info("[PurchaserMobile] Purchasing product asychronously: '{}'", product->Id);
    // Returns without a result; the store reports the outcome to the listener methods below.
    _storeController->InitiatePurchase(*product);
}

// Pairs the product with its pack and publishes the pack together with the receipt, so that
// listeners can have the receipt validated. The result is Complete rather than pending, so this
// path does not wait for ConfirmPurchase.
platform::PurchaseProcessingResult PurchaserMobileController::ProcessPurchase(const platform::Product& product) {
    LogPurchase(product);
    if (!product.HasReceipt())
        _log.Error("Receipt not found, validating with empty receipt");
    if (const auto pack = FindPack(product))
        _signalBus.Publish(SignalCorePurchaseSuccessful{*pack, product.Receipt});
    return platform::PurchaseProcessingResult::Complete;
}

// Logging is enough, because PurchaseProduct leaves no state of its own that would have to be
// undone.
void PurchaserMobileController::OnPurchaseFailed(const platform::Product& product,
                                                 platform::PurchaseFailureReason reason) {
    _log.Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.StoreSpecificId, reason);
}

// Passes the id to the store as it is, without looking it up among the packs; it needs the
// controller from OnInitialized.
void PurchaserMobileController::ConfirmPurchase(std::string_view productId) {
    _log.Info("ConfirmPurchase");
    if (IsInitialized())
        _storeController->ConfirmPendingPurchase(productId);
    else
        _log.Error("Error: Purchases FAIL. Not initialized.");
}

// An id passes two tests: it must parse as an InappType, and the settings must have a row for that
// type. A valid enum value that is not on sale therefore counts as unknown.
std::optional<InappType> PurchaserMobileController::FindPack(const platform::Product& product) const {
    if (const auto pack = engine::ParseEnum<InappType>(product.Id); pack && _settings.FindInapp(*pack))
        return pack;
    _log.Error("[PurchaserMobile] unknown product id = {}", product.Id);
    return std::nullopt;
}

void PurchaserMobileController::LogProduct(const platform::Product& product) const {
    _log.Info("-----------------------------");
    // The adjacent literals join into one format string with eight placeholders, so the arguments
    // must keep the same number and order.
    _log.Info("init product id = [{}],  isoCurrencyCode = [{}], localizedDescription = [{}]localizedPrice = [{}]"
              "localizedPriceString = [{}]localizedTitle = [{}]transactionId = [{}]hasReceipt = [{}]",
              product.Id, product.IsoCurrencyCode, product.LocalizedDescription, product.LocalizedPrice,
              product.LocalizedPriceString, product.LocalizedTitle, product.TransactionId, product.HasReceipt());
}

void PurchaserMobileController::LogPurchase(const platform::Product& product) const {
    _log.Info("ProcessPurchase transactionID = {}", product.TransactionId);
    _log.Info("id = {}", product.Id);
    _log.Info("storeSpecificId = {}", product.StoreSpecificId);
    _log.Info("availableToPurchase = {}", product.IsAvailableToPurchase);
    _log.Info("-------metadata--------");
    _log.Info("localizedPriceString = {}", product.LocalizedPriceString);
    _log.Info("isoCurrencyCode = {}", product.IsoCurrencyCode);
    _log.Info("localizedDescription = {}", product.LocalizedDescription);
    _log.Info("localizedPrice = {}", product.LocalizedPrice);
    _log.Info("localizedTitle = {}", product.LocalizedTitle);
    _log.Info("hasReceipt = {}", product.HasReceipt());
    _log.Info("-------Receipt--------");
    // Only the size is logged, which keeps the receipt's content out of the log.
    _log.Info("receipt = [{} bytes]", product.Receipt.size());
}

} // namespace game
