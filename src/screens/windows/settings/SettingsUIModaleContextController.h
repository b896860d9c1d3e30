#pragma once

#include <string_view>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "screens/windows/SocialNetworkType.h"

namespace platform {
class UrlOpener;
}

namespace game {

class PrefsManager;
class SettingsUIModaleContext;
class StringExtensions;
struct CoreStateData;
struct ServicesSettings;

/// Fills the settings window, offers and opens the community pages that the settings name, and announces the sliders'
/// moves, once a frame at most.
class SettingsUIModaleContextController final : public engine::Tickable, public engine::Disposable {
public:
    SettingsUIModaleContextController(SettingsUIModaleContext& context, engine::SignalBus& signalBus,
                                      const CoreStateData& coreStateData, const PrefsManager& prefsManager,
                                      const StringExtensions& texts, const ServicesSettings& servicesSettings,
                                      platform::UrlOpener& urlOpener);

    void Tick() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnShow();
    void UpdateTitle();
    void OpenPage(SocialNetworkType network);
    void OnChangeLanguage(std::string_view languageCode);
    template <class Signal>
    void AnnounceChange(float& announced, float value);

    SettingsUIModaleContext& _context;
    engine::SignalBus& _signalBus;
    const CoreStateData& _coreStateData;
    const StringExtensions& _texts;
    const ServicesSettings& _servicesSettings;
    platform::UrlOpener& _urlOpener;
    float _sfxVolume;
    float _musicVolume;
    engine::Subscriptions _subscriptions;
};

} // namespace game
