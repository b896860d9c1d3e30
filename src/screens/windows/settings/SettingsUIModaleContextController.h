#pragma once

#include <string_view>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "screens/windows/SocialNetworkType.h"

namespace engine {
class Engine;
} // namespace engine

namespace platform {
class UrlOpener;
}

namespace game {

class PrefsManager;
class SettingsUIModaleContext;
class StringExtensions;
struct CoreInstallerSettings;
struct CoreStateData;
struct ServicesSettings;

/// Fills the settings window, offers and opens the community pages that the settings name, and announces the sliders'
/// moves, once a frame at most. Erases the progress on a second tap of its button, and then starts the game afresh.
class SettingsUIModaleContextController final : public engine::Tickable, public engine::Disposable {
public:
    SettingsUIModaleContextController(SettingsUIModaleContext& context, engine::SignalBus& signalBus,
                                      const CoreStateData& coreStateData, const PrefsManager& prefsManager,
                                      const StringExtensions& texts, const ServicesSettings& servicesSettings,
                                      const CoreInstallerSettings& coreSettings, platform::UrlOpener& urlOpener,
                                      engine::Engine& engine);

    void Tick() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnShow();
    void UpdateTitle();
    void OpenPage(SocialNetworkType network);
    void OnChangeLanguage(std::string_view languageCode);
    void OnClickErase();
    /// Any other tap, the back key or the time running out.
    void DisarmOnAnythingElse();
    template <class Signal>
    void AnnounceChange(float& announced, float value);

    SettingsUIModaleContext& _context;
    engine::SignalBus& _signalBus;
    const CoreStateData& _coreStateData;
    const StringExtensions& _texts;
    const ServicesSettings& _servicesSettings;
    platform::UrlOpener& _urlOpener;
    const CoreInstallerSettings& _coreSettings;
    engine::Engine& _engine;
    /// In unscaled time.
    float _armedUntil = 0;
    bool _isEraseTapped = false;
    float _sfxVolume;
    float _musicVolume;
    engine::Subscriptions _subscriptions;
};

} // namespace game
