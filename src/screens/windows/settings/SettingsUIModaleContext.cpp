/*
 * Turns the taps in the settings window into signals. It changes no setting itself: the language,
 * the account, the community pages and the progress are all left to whoever receives the signals.
 * The volumes have no handler here, as their sliders write to the bound properties.
 */
#include "screens/windows/settings/SettingsUIModaleContext.h"

#include "core/signals/PlayServicesSignals.h"
#include "core/signals/SettingsSignals.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/signals/SignalBus.h"

namespace game {

SettingsUIModaleContext::SettingsUIModaleContext(engine::SignalBus& signalBus, const engine::Device& device,
                                                 engine::Log& log)
    : _signalBus(signalBus), _log(log) {
    // Read once, since the platform can't change while the game runs.
    IsAndroidPlatform.Set(device.IsAndroid);
    AddCommand("OnClickConnectServices", &SettingsUIModaleContext::OnClickConnectServices);
    AddCommand("OnClickChangeLanguage", &SettingsUIModaleContext::OnClickChangeLanguage);
    AddCommand("OnClickVK", &SettingsUIModaleContext::OnClickVK);
    AddCommand("OnClickFacebook", &SettingsUIModaleContext::OnClickFacebook);
    AddCommand("OnClickClearPrefs", &SettingsUIModaleContext::OnClickClearPrefs);
}

void SettingsUIModaleContext::OnClickConnectServices() {
    _log.Info("SettingsUIModaleContext->OnClickConnectServices");
    _signalBus.Publish<SignalCoreInputConnectPlayServices>();
}

// One handler serves every language, with the code supplied by the button. `IsEnglish` and
// `IsRussian` are not touched here.
void SettingsUIModaleContext::OnClickChangeLanguage(LanguageCodeType languageCode) {
    _signalBus.Publish(SignalCoreInputChangeLanguage{.LanguageCodeType = languageCode});
}

// The two networks differ only in the type sent, and no page address is known here.
void SettingsUIModaleContext::OnClickVK() {
    _signalBus.Publish(SignalMenuClickOpenSocialNetworkGroup{.NetworkType = SocialNetworkType::VK});
}

void SettingsUIModaleContext::OnClickFacebook() {
    _signalBus.Publish(SignalMenuClickOpenSocialNetworkGroup{.NetworkType = SocialNetworkType::Facebook});
}

// Sends the same signal for the first tap and the second. Telling them apart is up to the
// receiver, as `IsEraseArmed` is neither read nor set here.
void SettingsUIModaleContext::OnClickClearPrefs() {
    _signalBus.Publish<SignalMenuClickEraseProgress>();
}

} // namespace game
