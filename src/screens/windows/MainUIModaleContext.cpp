/*
 * Joins the window contexts under one root, finds a window's view by its type and fades the shared
 * background. It does not open or close windows itself. A click on the close command becomes a
 * SignalCoreBackEvent, which MainUIModaleContextController hears and answers by closing the top
 * window. That controller also asks for the views and drives the background and the flags declared
 * here.
 */
#include "screens/windows/MainUIModaleContext.h"

#include "core/signals/InputSignals.h"
#include "engine/base/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "screens/windows/achievements/AchievementsUIModaleContext.h"
#include "screens/windows/flashers/FlasherBuyUIModaleContext.h"
#include "screens/windows/profile/PlayerProfileUIModaleContext.h"
#include "screens/windows/rewards/FlashersGiftUIModaleContext.h"
#include "screens/windows/rewards/ResourceRewardUIModaleContext.h"
#include "screens/windows/rewards/SuccessfulPurchaseUIModaleContext.h"
#include "screens/windows/settings/SettingsUIModaleContext.h"
#include "screens/windows/vehicle/VehicleBuyUIModaleContext.h"

namespace game {
namespace {

constexpr float BackgroundFadeDuration = 0.3f;

} // namespace

MainUIModaleContext::MainUIModaleContext(SettingsUIModaleContext& settings, PlayerProfileUIModaleContext& playerProfile,
                                         VehicleBuyUIModaleContext& vehicleBuy, FlasherBuyUIModaleContext& flasherBuy,
                                         FlashersGiftUIModaleContext& flashersGift,
                                         SuccessfulPurchaseUIModaleContext& successfulPurchase,
                                         AchievementsUIModaleContext& achievements,
                                         ResourceRewardUIModaleContext& resourceReward, engine::SignalBus& signalBus,
                                         engine::Tweens& tweens, engine::Log& log)
    : _signalBus(signalBus), _tweens(tweens), _log(log) {
    // These names are the first part of the binding paths, so a renamed string must be changed in
    // the scene too. Some end in "ModaleContext" and others in "UIModaleContext"; keep each as it
    // is.
    Add("SettingsModaleContext", settings);
    Add("PlayerProfileModaleContext", playerProfile);
    Add("VehicleBuyModaleContext", vehicleBuy);
    Add("FlasherBuyUIModaleContext", flasherBuy);
    Add("FlashersGiftUIModaleContext", flashersGift);
    Add("SuccessfulPurchaseUIModaleContext", successfulPurchase);
    Add("AchievementsUIModaleContext", achievements);
    Add("ResourceRewardUIModaleContext", resourceReward);
    AddCommand("OnClickBack", &MainUIModaleContext::OnClickBack);
}

ModaleWindowView* MainUIModaleContext::GetModaleWindowView(ModaleUIContextType type) const {
    // Null comes back both for a view property that holds null and for a type outside the switch,
    // and the log entry is the same for the two.
    ModaleWindowView* view = FindView(type);
    if (!view)
        _log.Error("MainUIModaleContext->GetModaleWindowView. Error: not found window view for type: {}", type);
    return view;
}

void MainUIModaleContext::SetActiveBackground(bool isActive) {
    // Replace puts the new fade in the old one's place, so a window opened while the background
    // fades out does not leave two tweens pulling at one alpha. Unscaled time keeps the fade going
    // when game time is stopped.
    _backgroundTween.Replace(_tweens.To(AlphaBackground, isActive ? 1.f : 0.f, BackgroundFadeDuration)).SetUnscaled();
}

void MainUIModaleContext::OnClickBack() {
    _log.Info("MainUIModaleContext->OnClickBack");
    // Publishing the event, rather than closing directly, gives the button the same single close
    // per frame as other back events.
    _signalBus.Publish(SignalCoreBackEvent{.BackEventType = BackEventType::ModaleWindowBack});
}

ModaleWindowView* MainUIModaleContext::FindView(ModaleUIContextType type) const {
    // Each enumerator has its case. A new window needs an enumerator, a view property and a case
    // here, and an Add in the constructor for its context.
    switch (type) {
    case ModaleUIContextType::PlayerProfile:
        return ModaleWindowViewPlayerProfile.Get();
    case ModaleUIContextType::Settings:
        return ModaleWindowViewSettings.Get();
    case ModaleUIContextType::VehicleBuy:
        return ModaleWindowViewVehicleBuy.Get();
    case ModaleUIContextType::FlasherBuy:
        return ModaleWindowViewFlasherBuy.Get();
    case ModaleUIContextType::FlashersGift:
        return ModaleWindowViewFlashersGift.Get();
    case ModaleUIContextType::SuccessfulPurchase:
        return ModaleWindowViewSuccessfulPurchase.Get();
    case ModaleUIContextType::Achievements:
        return ModaleWindowViewAchievements.Get();
    case ModaleUIContextType::ResourceReward:
        return ModaleWindowResourceReward.Get();
    }
    return nullptr;
}

} // namespace game
