#pragma once

#include "progress/language/LanguageCodeType.h"
#include "screens/windows/ModaleUIContext.h"

namespace engine {
class Log;
class SignalBus;
struct Device;
} // namespace engine

namespace game {

/// The volumes, the language, the account, the community pages, and the button that erases the progress.
class SettingsUIModaleContext final : public ModaleUIContext {
public:
    SettingsUIModaleContext(engine::SignalBus& signalBus, const engine::Device& device, engine::Log& log);

    ModaleUIContextType ContextType() const override { return ModaleUIContextType::Settings; }

    void OnClickConnectServices();
    void OnClickChangeLanguage(LanguageCodeType languageCode);
    void OnClickVK();
    void OnClickFacebook();
    /// The first tap arms the button, and a second one soon after erases the progress.
    void OnClickClearPrefs();

    engine::TextProperty TextVersion{*this, "TextVersion"};
    // From 0 to 1, and written by the sliders too.
    engine::Property<float> ValueSliderSFX{*this, "ValueSliderSFX"};
    engine::Property<float> ValueSliderMusic{*this, "ValueSliderMusic"};
    engine::Property<bool> IsAndroidPlatform{*this, "IsAndroidPlatform"};
    // The community pages that the game has an address for.
    engine::Property<bool> IsShowVK{*this, "IsShowVK"};
    engine::Property<bool> IsShowFacebook{*this, "IsShowFacebook"};
    // The language now shown.
    engine::Property<bool> IsEnglish{*this, "IsEnglish"};
    engine::Property<bool> IsRussian{*this, "IsRussian"};
    /// The next tap on the erase button erases.
    engine::Property<bool> IsEraseArmed{*this, "IsEraseArmed"};

private:
    engine::SignalBus& _signalBus;
    engine::Log& _log;
};

} // namespace game
