/*
 * Brings together what asking for a rating takes: a menu signal to start it, the games played, the
 * preferences and the clock to decide, and the dialogs and the link opener to act. The controller
 * hears menu changes only between Initialize, which subscribes, and Dispose, which drops the
 * subscription.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "services/rating/RateUsState.h"

namespace platform {
class AlertDialogs;
class TrustedClock;
class UrlOpener;
// A scoped enum can be declared without its values, because its underlying type is int unless
// stated. The full definition has to agree with that.
enum class AlertButton;
} // namespace platform

namespace game {

class LogsLogger;
class PlayerData;
class PrefsManager;
class StringExtensions;
struct ServicesSettings;
struct SignalMenuStateChange;

/// Asks for a rating at a calm moment, on the way from the garage to the main menu, and remembers the answer.
class GameServicesController final : public engine::Initializable, public engine::Disposable {
public:
    // Stores references only, so each service must outlive the controller. Nothing is subscribed
    // or shown before Initialize.
    GameServicesController(engine::SignalBus& signalBus, const PlayerData& playerData, PrefsManager& prefsManager,
                           const ServicesSettings& settings, const StringExtensions& texts, LogsLogger& logger,
                           platform::AlertDialogs& dialogs, platform::UrlOpener& urlOpener,
                           const platform::TrustedClock& clock)
        : _signalBus(signalBus),
          _playerData(playerData),
          _prefsManager(prefsManager),
          _settings(settings),
          _texts(texts),
          _logger(logger),
          _dialogs(dialogs),
          _urlOpener(urlOpener),
          _clock(clock) {}

    void Initialize() override;
    // The menu handler captures `this`, so it has to be dropped before the controller goes.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnCoreStateChange(const SignalMenuStateChange& signal);
    bool IsTimeToAsk() const;
    void ShowRateUs();
    void OnAnswer(platform::AlertButton button);
    void Remember(RateUsState state);

    engine::SignalBus& _signalBus;
    const PlayerData& _playerData;
    PrefsManager& _prefsManager;
    const ServicesSettings& _settings;
    const StringExtensions& _texts;
    LogsLogger& _logger;
    platform::AlertDialogs& _dialogs;
    platform::UrlOpener& _urlOpener;
    const platform::TrustedClock& _clock;
    engine::Subscriptions _subscriptions;
};

} // namespace game
