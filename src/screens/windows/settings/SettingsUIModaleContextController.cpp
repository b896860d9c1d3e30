#include "screens/windows/settings/SettingsUIModaleContextController.h"

#include "core/signals/ModaleWindowSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/StringExtensions.h"
#include "engine/text/TextTables.h"
#include "platform/UrlOpener.h"
#include "progress/prefs/PrefsManager.h"
#include "screens/windows/settings/SettingsUIModaleContext.h"
#include "services/ServicesSettings.h"

namespace game {

SettingsUIModaleContextController::SettingsUIModaleContextController(
    SettingsUIModaleContext& context, engine::SignalBus& signalBus, const CoreStateData& coreStateData,
    const PrefsManager& prefsManager, const StringExtensions& texts, const ServicesSettings& servicesSettings,
    platform::UrlOpener& urlOpener)
    : _context(context),
      _signalBus(signalBus),
      _coreStateData(coreStateData),
      _texts(texts),
      _servicesSettings(servicesSettings),
      _urlOpener(urlOpener),
      _sfxVolume(prefsManager.GetSFXVolume()),
      _musicVolume(prefsManager.GetMusicVolume()) {
    _subscriptions.Add<SignalMenuShowModaleWindow<ShowModaleWindowSettingsData>>(signalBus, [this] { OnShow(); });
    _subscriptions.Add<SignalMenuClickOpenSocialNetworkGroup>(
        signalBus, [this](const auto& signal) { OpenPage(signal.NetworkType); });
    _subscriptions.Add<SignalCoreChangeLanguage>(
        signalBus, [this](const auto& signal) { OnChangeLanguage(signal.LanguageManager->CurrentLanguage()); });
    context.TextVersion.Set(coreStateData.TextGameVersion);
    context.ValueSliderSFX.Set(_sfxVolume);
    context.ValueSliderMusic.Set(_musicVolume);
}

template <class Signal>
void SettingsUIModaleContextController::AnnounceChange(float& announced, float value) {
    if (value == announced)
        return;
    announced = value;
    _signalBus.Publish(Signal{.Value = value});
}

void SettingsUIModaleContextController::Tick() {
    if (_coreStateData.StateType == CoreStateType::Play)
        return;
    AnnounceChange<SignalCoreSFXChangeValue>(_sfxVolume, _context.ValueSliderSFX.Get());
    AnnounceChange<SignalCoreMusicChangeValue>(_musicVolume, _context.ValueSliderMusic.Get());
}

void SettingsUIModaleContextController::OnShow() {
    UpdateTitle();
    _context.IsShowVK.Set(!_servicesSettings.VKGroupUrl.empty());
    _context.IsShowFacebook.Set(!_servicesSettings.FacebookGroupUrl.empty());
}

void SettingsUIModaleContextController::OpenPage(SocialNetworkType network) {
    const std::string& url =
        network == SocialNetworkType::VK ? _servicesSettings.VKGroupUrl : _servicesSettings.FacebookGroupUrl;
    if (!url.empty())
        _urlOpener.Open(url);
}

void SettingsUIModaleContextController::UpdateTitle() {
    _context.TextTitle.Set(_texts.Localize("TK_SETTINGS_TITLE"));
}

void SettingsUIModaleContextController::OnChangeLanguage(std::string_view languageCode) {
    UpdateTitle();
    _context.IsEnglish.Set(languageCode == engine::EnumName(LanguageCodeType::en));
    _context.IsRussian.Set(languageCode == engine::EnumName(LanguageCodeType::ru));
}

} // namespace game
