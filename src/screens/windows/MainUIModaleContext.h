#pragma once

#include "engine/binding/Property.h"
#include "engine/tween/Tween.h"
#include "screens/windows/ModaleUIContextType.h"

namespace engine {
class Log;
class SignalBus;
class Tweens;
} // namespace engine

namespace game {

class AchievementsUIModaleContext;
class FlasherBuyUIModaleContext;
class FlashersGiftUIModaleContext;
class ModaleWindowView;
class PlayerProfileUIModaleContext;
class ResourceRewardUIModaleContext;
class SettingsUIModaleContext;
class SuccessfulPurchaseUIModaleContext;
class VehicleBuyUIModaleContext;

/// The root context of the window layer, from which the scene reaches every window by a path such as
/// "SettingsModaleContext.TextTitle".
class MainUIModaleContext final : public engine::DataContext {
public:
    using ViewProperty = engine::Property<ModaleWindowView*>;

    MainUIModaleContext(SettingsUIModaleContext& settings, PlayerProfileUIModaleContext& playerProfile,
                        VehicleBuyUIModaleContext& vehicleBuy, FlasherBuyUIModaleContext& flasherBuy,
                        FlashersGiftUIModaleContext& flashersGift,
                        SuccessfulPurchaseUIModaleContext& successfulPurchase,
                        AchievementsUIModaleContext& achievements, ResourceRewardUIModaleContext& resourceReward,
                        engine::SignalBus& signalBus, engine::Tweens& tweens, engine::Log& log);

    /// Null, with an error in the log, when the scene has no such window.
    ModaleWindowView* GetModaleWindowView(ModaleUIContextType type) const;
    /// Fades the dimmed background in or out, in real time.
    void SetActiveBackground(bool isActive);

    /// A window's close button, or a tap beside the window.
    void OnClickBack();

    /// From the first window's opening until the last has finished closing.
    engine::Property<bool> IsShow{*this, "IsShow"};
    /// The window that shows has finished opening and has not begun to close; otherwise a tap beside it does nothing.
    engine::Property<bool> IsOpened{*this, "IsOpened"};
    engine::Property<float> AlphaBackground{*this, "AlphaBackground"};

    ViewProperty ModaleWindowViewVehicleBuy{*this, "ModaleWindowViewVehicleBuy"};
    ViewProperty ModaleWindowViewSettings{*this, "ModaleWindowViewSettings"};
    ViewProperty ModaleWindowViewPlayerProfile{*this, "ModaleWindowViewPlayerProfile"};
    ViewProperty ModaleWindowViewFlasherBuy{*this, "ModaleWindowViewFlasherBuy"};
    ViewProperty ModaleWindowViewFlashersGift{*this, "ModaleWindowViewFlashersGift"};
    ViewProperty ModaleWindowViewSuccessfulPurchase{*this, "ModaleWindowViewSuccessfulPurchase"};
    ViewProperty ModaleWindowViewAchievements{*this, "ModaleWindowViewAchievements"};
    ViewProperty ModaleWindowResourceReward{*this, "ModaleWindowResourceReward"};

private:
    ModaleWindowView* FindView(ModaleUIContextType type) const;

    engine::SignalBus& _signalBus;
    engine::Tweens& _tweens;
    engine::Log& _log;
    engine::Tween _backgroundTween;
};

} // namespace game
