#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace platform {
class Leaderboards;
} // namespace platform

namespace game {

class GameCountersData;
class GooglePlayServicesController;
struct CoreStateData;
struct ServicesSettings;

/// Posts a new best score when its run is over, and opens the leaderboards screen for a player who is signed in.
class GooglePlayLeaderboardController final : public engine::Initializable, public engine::Disposable {
public:
    GooglePlayLeaderboardController(engine::SignalBus& signalBus, const ServicesSettings& settings,
                                    const CoreStateData& coreStateData, const GameCountersData& countersData,
                                    const GooglePlayServicesController& playServices,
                                    platform::Leaderboards& leaderboards, engine::Log& log)
        : _signalBus(signalBus),
          _settings(settings),
          _coreStateData(coreStateData),
          _countersData(countersData),
          _playServices(playServices),
          _leaderboards(leaderboards),
          _log(log) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnGameOver();
    void OnShowLeaderboards();

    engine::SignalBus& _signalBus;
    const ServicesSettings& _settings;
    const CoreStateData& _coreStateData;
    const GameCountersData& _countersData;
    const GooglePlayServicesController& _playServices;
    platform::Leaderboards& _leaderboards;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;
};

} // namespace game
