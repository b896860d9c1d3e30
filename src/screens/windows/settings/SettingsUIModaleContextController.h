#pragma once

#include <string_view>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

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

/// Fills the settings window, opens the community pages, and announces the sliders' moves, once a frame at most.
/// Erases the progress on a second tap of its button, and then starts the game afresh.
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
    void UpdateTitle();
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
