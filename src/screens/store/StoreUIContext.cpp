#include "screens/store/StoreUIContext.h"

#include "core/signals/ServiceSignals.h"
#include "engine/base/Log.h"
#include "engine/signals/SignalBus.h"
#include "screens/menu/MainMenuContextButtonView.h"

namespace game {

StoreUIContext::StoreUIContext(engine::SignalBus& signalBus, engine::Log& log) : _signalBus(signalBus), _log(log) {
    AddCommand("OnClickRewardedVideo", &StoreUIContext::OnClickRewardedVideo);
}

void StoreUIContext::SetActiveState(StoreStateType storeStateType) {
    const bool isTablets = storeStateType == StoreStateType::Tablets;
    ButtonViewTablets.Get()->SetSelected(isTablets);
    ButtonViewPanaceas.Get()->SetSelected(!isTablets);
    IsShowTabletsPanel.Set(isTablets);
    IsShowPanaceasPanel.Set(!isTablets);
}

void StoreUIContext::OnClickRewardedVideo() {
    _log.Info("StoreUIContext->OnClickRewardedVideo");
    _signalBus.Publish(SignalMenuClickRewardVideo{.RewardVideoType = RewardVideoType::StoreRewardedVideo});
}

} // namespace game
