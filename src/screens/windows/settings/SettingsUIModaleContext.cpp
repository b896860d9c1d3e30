#include "screens/windows/settings/SettingsUIModaleContext.h"

#include "core/signals/EconomySignals.h"
#include "core/signals/PlayServicesSignals.h"
#include "core/signals/SettingsSignals.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Preferences.h"
#include "progress/PlayerData.h"

namespace game {

SettingsUIModaleContext::SettingsUIModaleContext(engine::SignalBus& signalBus, engine::Preferences& preferences,
                                                 const PlayerData& playerData, const engine::Device& device,
                                                 engine::Log& log)
    : _signalBus(signalBus), _preferences(preferences), _playerData(playerData), _log(log) {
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

void SettingsUIModaleContext::OnClickChangeLanguage(LanguageCodeType languageCode) {
    _signalBus.Publish(SignalCoreInputChangeLanguage{.LanguageCodeType = languageCode});
}

void SettingsUIModaleContext::OnClickVK() {
    _signalBus.Publish(SignalMenuClickOpenSocialNetworkGroup{.NetworkType = SocialNetworkType::VK});
}

void SettingsUIModaleContext::OnClickFacebook() {
    _signalBus.Publish(SignalMenuClickOpenSocialNetworkGroup{.NetworkType = SocialNetworkType::Facebook});
}

void SettingsUIModaleContext::OnClickClearPrefs() {
    _preferences.DeleteAll();
    IsPrefsCleared.Set(true);
    _signalBus.Publish(SignalCoreUpdateTablets{.Count = _playerData.TabletsCount()});
    _signalBus.Publish(SignalCoreUpdatePanaceas{.Count = _playerData.PanaceasCount()});
    _signalBus.Publish(SignalCoreUpdateFlashers{.Count = _playerData.FlashersCount()});
}

} // namespace game
