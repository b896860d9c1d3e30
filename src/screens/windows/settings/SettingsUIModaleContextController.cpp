/*
 * Keeps the settings window's context in step with the volumes, the language and the community
 * links, and puts two taps between the player and the loss of the progress. Signals drive the
 * show, link, language and erase handlers, while Tick polls the sliders and lets an armed erase
 * button lapse. The erase state spans both paths: OnClickErase arms the button and notes the tap,
 * and the following Tick consumes that note before it judges whether a touch landed elsewhere.
 */
#include "screens/windows/settings/SettingsUIModaleContextController.h"

#include <algorithm>
#include <utility>

#include "core/installers/CoreInstallerSettings.h"
#include "core/signals/InputSignals.h"
#include "core/signals/ModaleWindowSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/StringExtensions.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/storage/Storage.h"
#include "engine/text/TextTables.h"
#include "platform/UrlOpener.h"
#include "progress/prefs/PrefsManager.h"
#include "screens/windows/settings/SettingsUIModaleContext.h"
#include "services/ServicesSettings.h"

namespace game {

// The preferences are read just here: the same volumes go into the announced values and the
// sliders, so the first Tick finds no difference and announces nothing.
SettingsUIModaleContextController::SettingsUIModaleContextController(
    SettingsUIModaleContext& context, engine::SignalBus& signalBus, const CoreStateData& coreStateData,
    const PrefsManager& prefsManager, const StringExtensions& texts, const ServicesSettings& servicesSettings,
    const CoreInstallerSettings& coreSettings, platform::UrlOpener& urlOpener, engine::Engine& engine)
    : _context(context),
      _signalBus(signalBus),
      _coreStateData(coreStateData),
      _texts(texts),
      _servicesSettings(servicesSettings),
      _urlOpener(urlOpener),
      _coreSettings(coreSettings),
      _engine(engine),
      _sfxVolume(prefsManager.GetSFXVolume()),
      _musicVolume(prefsManager.GetMusicVolume()) {
    _subscriptions.Add<SignalMenuShowModaleWindow<ShowModaleWindowSettingsData>>(signalBus, [this] { OnShow(); });
    _subscriptions.Add<SignalMenuClickEraseProgress>(signalBus, [this] { OnClickErase(); });
    _subscriptions.Add<SignalCoreBackEvent>(signalBus, [this] { _context.IsEraseArmed.Set(false); });
    _subscriptions.Add<SignalMenuClickOpenSocialNetworkGroup>(
        signalBus, [this](const auto& signal) { OpenPage(signal.NetworkType); });
    _subscriptions.Add<SignalCoreChangeLanguage>(
        signalBus, [this](const auto& signal) { OnChangeLanguage(signal.LanguageManager->CurrentLanguage()); });
    context.TextVersion.Set(coreStateData.TextGameVersion);
    context.ValueSliderSFX.Set(_sfxVolume);
    context.ValueSliderMusic.Set(_musicVolume);
}

// Compares exactly, without a tolerance, so the smallest slider step counts as a change. The new
// value is remembered before it is published.
template <class Signal>
void SettingsUIModaleContextController::AnnounceChange(float& announced, float value) {
    if (value == announced)
        return;
    announced = value;
    _signalBus.Publish(Signal{.Value = value});
}

void SettingsUIModaleContextController::Tick() {
    // Comes before the Play check, so an armed button lapses during play too. Slider moves made in
    // that state are not lost: the announced value stays behind and the difference goes out on the
    // first Tick after it.
    DisarmOnAnythingElse();
    if (_coreStateData.StateType == CoreStateType::Play)
        return;
    AnnounceChange<SignalCoreSFXChangeValue>(_sfxVolume, _context.ValueSliderSFX.Get());
    AnnounceChange<SignalCoreMusicChangeValue>(_musicVolume, _context.ValueSliderMusic.Get());
}

void SettingsUIModaleContextController::OnShow() {
    UpdateTitle();
    // A button armed in an earlier showing must not erase on the first tap of this one.
    _context.IsEraseArmed.Set(false);
    _context.IsShowVK.Set(!_servicesSettings.VKGroupUrl.empty());
    _context.IsShowFacebook.Set(!_servicesSettings.FacebookGroupUrl.empty());
}

// A network other than VK leads to the Facebook page.
void SettingsUIModaleContextController::OpenPage(SocialNetworkType network) {
    const std::string& url =
        network == SocialNetworkType::VK ? _servicesSettings.VKGroupUrl : _servicesSettings.FacebookGroupUrl;
    if (!url.empty())
        _urlOpener.Open(url);
}

void SettingsUIModaleContextController::OnClickErase() {
    // Noted on both taps, so that the touch which pressed the button is not taken for a tap
    // elsewhere.
    _isEraseTapped = true;
    if (!_context.IsEraseArmed.Get()) {
        _context.IsEraseArmed.Set(true);
        // With EraseConfirmSeconds at 3, a tap at time 10 keeps the button armed until the first
        // Tick at 13 or later.
        _armedUntil = _engine.Clock().UnscaledTime() + _coreSettings.EraseConfirmSeconds;
        return;
    }
    _signalBus.Publish<SignalCoreEraseProgress>();
    // Deleted only once every service is gone, so that none of them can store again what it holds.
    engine::Storage& storage = _engine.Storage();
    // The callback captures the storage and not this controller, so it does not need the
    // controller to exist when it runs.
    _engine.RequestScene(_engine.SceneName(), [&storage] { storage.EraseAll(); });
}

void SettingsUIModaleContextController::DisarmOnAnythingElse() {
    // Has to run before the early return: a note left standing would excuse a later touch that has
    // nothing to do with the button.
    const bool isEraseTapped = std::exchange(_isEraseTapped, false);
    if (!_context.IsEraseArmed.Get())
        return;
    // A touch counts once it is over. In the frame of a tap on the button, other touches are
    // excused as well.
    const bool isTapElsewhere =
        !isEraseTapped &&
        std::ranges::any_of(_engine.Input().AllTouches(), [](const engine::Touch& touch) { return touch.IsOver(); });
    if (isTapElsewhere || _engine.Clock().UnscaledTime() >= _armedUntil)
        _context.IsEraseArmed.Set(false);
}

void SettingsUIModaleContextController::UpdateTitle() {
    _context.TextTitle.Set(_texts.Localize("TK_SETTINGS_TITLE"));
}

// The language code is matched against the enum names "en" and "ru"; another language leaves both
// flags false.
void SettingsUIModaleContextController::OnChangeLanguage(std::string_view languageCode) {
    UpdateTitle();
    _context.IsEnglish.Set(languageCode == engine::EnumName(LanguageCodeType::en));
    _context.IsRussian.Set(languageCode == engine::EnumName(LanguageCodeType::ru));
}

} // namespace game
