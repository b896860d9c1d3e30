#pragma once

#include "screens/BaseUIContext.h"
#include "screens/store/StoreStateType.h"

namespace engine {
class Log;
class SignalBus;
} // namespace engine

namespace game {

class MainMenuContextButtonView;

/// The store: a page of tablet packs, a page of panacea packs, and a video that pays in tablets.
class StoreUIContext final : public BaseUIContext {
public:
    StoreUIContext(engine::SignalBus& signalBus, engine::Log& log);

    BaseUIContextType ContextType() const override { return BaseUIContextType::Store; }

    /// Raises the tab and shows its page's cards.
    void SetActiveState(StoreStateType storeStateType);

    void OnClickRewardedVideo();

    engine::Property<bool> IsShowTabletsPanel{*this, "IsShowTabletsPanel"};
    engine::Property<bool> IsShowPanaceasPanel{*this, "IsShowPanaceasPanel"};
    engine::Property<bool> IsShowRewardedVideoButton{*this, "IsShowRewardedVideoButton"};
    engine::TextProperty TextRewardedVideoAwardTabletsCount{*this, "TextRewardedVideoAwardTabletsCount"};
    engine::Property<MainMenuContextButtonView*> ButtonViewTablets{*this, "ButtonViewTablets"};
    engine::Property<MainMenuContextButtonView*> ButtonViewPanaceas{*this, "ButtonViewPanaceas"};

private:
    engine::SignalBus& _signalBus;
    engine::Log& _log;
};

} // namespace game
