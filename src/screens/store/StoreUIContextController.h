#pragma once

#include <memory>
#include <vector>

#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/scene/Component.h"
#include "engine/signals/Subscriptions.h"
#include "screens/store/ItemInappContextData.h"
#include "screens/store/StoreStateType.h"

namespace game {

class AdvertisementController;
class SnapScrollView;
class StoreUIContext;
struct CoreStateData;
struct GameControllerSettings;
struct InappsData;
struct PurchaserMobileControllerSettings;

/// Fills the store's cards, and keeps its tabs and its carousel on the same page.
class StoreUIContextController final : public engine::Component, public engine::Disposable {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Awake() override;
    void Dispose() override;

private:
    /// Jumps to the page from another screen, and slides to it inside the store.
    void OpenTab(StoreStateType tab);
    void SetActiveState(StoreStateType tab, bool isSelectItem, bool isImmediateSelect);
    void UpdateVideoButton();
    void UpdatePrices();

    SnapScrollView* _snapScrollView = nullptr;
    engine::Injected<StoreUIContext> _context;
    engine::Injected<engine::SignalBus> _signalBus;
    engine::Injected<engine::Log> _log;
    engine::Injected<CoreStateData> _coreStateData;
    engine::Injected<PurchaserMobileControllerSettings> _purchaserSettings;
    engine::Injected<InappsData> _inappsData;
    engine::Injected<GameControllerSettings> _gameSettings;
    engine::Injected<AdvertisementController> _advertisement;
    std::vector<std::unique_ptr<ItemInappContextData>> _cards;
    engine::Connection _pageChanged;
    engine::Subscriptions _subscriptions;
};

} // namespace game
