#pragma once

#include <optional>

#include "engine/signals/Subscriptions.h"
#include "platform/Store.h"
#include "services/purchases/Purchaser.h"
#include "services/purchases/PurchaserMobileControllerSettings.h"

namespace game {

struct InappsData;

/// Sells the currency packs through the platform's store. It only announces a purchase; the player data credits it.
class PurchaserMobileController final : public Purchaser, public engine::Initializable, public platform::StoreListener {
public:
    using Settings = PurchaserMobileControllerSettings;

    PurchaserMobileController(engine::SignalBus& signalBus, const Settings& settings, InappsData& inappsData,
                              platform::Store& store, engine::Log& log);

    /// Registers the configured packs with the store.
    void Initialize() override;
    void Clear() override { _subscriptions.Clear(); }

    /// The store has answered. If it fails to, nothing can be bought until the next start.
    bool IsInitialized() const { return _storeController != nullptr; }
    void PurchaseProduct(const Purchasable& purchasable) override;
    void ConfirmPurchase(std::string_view productId) override;

    void OnInitialized(platform::StoreController& controller) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& product) override;
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) override;

private:
    /// Nothing, with an error in the log, for a product that is not one of the configured packs.
    std::optional<InappType> FindPack(const platform::Product& product) const;
    void LogProduct(const platform::Product& product) const;
    void LogPurchase(const platform::Product& product) const;

    engine::SignalBus& _signalBus;
    const Settings& _settings;
    InappsData& _inappsData;
    platform::Store& _store;
    platform::StoreController* _storeController = nullptr;
    engine::Subscriptions _subscriptions;
};

} // namespace game
