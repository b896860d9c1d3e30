#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace platform {
class Leaderboards;
} // namespace platform

namespace game {

class GooglePlayServicesController;
struct ServicesSettings;

/// Posts a new best score once it is announced, and opens the leaderboards screen for a player who is signed in.
class GooglePlayLeaderboardController final : public engine::Initializable, public engine::Disposable {
public:
    GooglePlayLeaderboardController(engine::SignalBus& signalBus, const ServicesSettings& settings,
                                    const GooglePlayServicesController& playServices,
                                    platform::Leaderboards& leaderboards, engine::Log& log)
        : _signalBus(signalBus),
          _settings(settings),
          _playServices(playServices),
          _leaderboards(leaderboards),
          _log(log) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnShowLeaderboards();

    engine::SignalBus& _signalBus;
    const ServicesSettings& _settings;
    const GooglePlayServicesController& _playServices;
    platform::Leaderboards& _leaderboards;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;
};

} // namespace game
