#include "screens/store/StoreUIContextController.h"

#include <algorithm>

#include "core/signals/MenuSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/binding/ContextHolder.h"
#include "engine/container/Container.h"
#include "engine/scene/SceneObject.h"
#include "level/GameControllerSettings.h"
#include "screens/carousel/SnapScrollView.h"
#include "screens/store/InappTypeObject.h"
#include "screens/store/StoreUIContext.h"
#include "services/advertising/AdvertisementController.h"
#include "services/purchases/InappsData.h"
#include "services/purchases/PurchaserMobileControllerSettings.h"

namespace game {

void StoreUIContextController::Load(engine::Fields& fields) {
    fields.Require("SnapScrollView", _snapScrollView);
}

void StoreUIContextController::Construct(engine::Container& container) {
    container.Inject(_context, _signalBus, _log, _coreStateData, _purchaserSettings, _inappsData, _gameSettings,
                     _advertisement);
    _subscriptions.Add<SignalMenuClickStoreTablets>(*_signalBus, [this] { OpenTab(StoreStateType::Tablets); });
    _subscriptions.Add<SignalMenuClickStorePanaceas>(*_signalBus, [this] { OpenTab(StoreStateType::Panaceas); });
    _subscriptions.Add<SignalMenuClickStore>(*_signalBus,
                                             [this] { SetActiveState(StoreStateType::Tablets, true, true); });
    _subscriptions.Add<SignalCoreInappsInitialized>(*_signalBus, [this] { UpdatePrices(); });
    // The video that was just watched is no longer on offer.
    _subscriptions.Add<SignalCoreRewardedVideoFinished>(*_signalBus, [this] { UpdateVideoButton(); });
    _pageChanged = _snapScrollView->ActionItemChanged.Listen(
        [this](int page) { SetActiveState(static_cast<StoreStateType>(page), false, false); });
}

void StoreUIContextController::Awake() {
    for (const InappTypeObject* product : _snapScrollView->Object().GetComponentsInChildren<InappTypeObject>()) {
        auto& card = *_cards.emplace_back(std::make_unique<ItemInappContextData>(*_signalBus, *_log));
        const InappData* pack = _purchaserSettings->FindInapp(product->InappType);
        card.InappType = product->InappType;
        card.TextAmount.Set(Utils::SweetMoney(pack ? pack->RewardCount : 0));
        product->Object().RequireComponent<engine::ContextHolder>().SetContext(card);
    }
    _context->TextRewardedVideoAwardTabletsCount.Set(Utils::SweetMoney(_gameSettings->RewardedVideoAwardTabletsCount));
}

void StoreUIContextController::Dispose() {
    _subscriptions.Clear();
    _pageChanged = {};
}

void StoreUIContextController::OpenTab(StoreStateType tab) {
    SetActiveState(tab, true, _coreStateData->CurrentUIContext != BaseUIContextType::Store);
}

void StoreUIContextController::SetActiveState(StoreStateType tab, bool isSelectItem, bool isImmediateSelect) {
    if (isSelectItem)
        _snapScrollView->SetSelectedItem(static_cast<int>(tab), isImmediateSelect);
    _context->SetActiveState(tab);
    UpdateVideoButton();
}

void StoreUIContextController::UpdateVideoButton() {
    _context->IsShowRewardedVideoButton.Set(_advertisement->IsRewardedVideoReady());
}

void StoreUIContextController::UpdatePrices() {
    const std::vector<InappData>& reported = _inappsData->InappsDataList;
    if (reported.empty() || reported.front().IsFake)
        return;

    for (const auto& card : _cards) {
        const auto product = std::ranges::find(reported, card->InappType, &InappData::InappType);
        if (product != reported.end())
            card->TextPrice.Set(fmt::format("{:.2f}", product->MobileStorePrice));
    }
}

} // namespace game
