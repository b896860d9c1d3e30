#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "services/analytics/EconomyAnalytics.h"
#include "services/analytics/RunAnalytics.h"

namespace game {

/// Turns what the player does into analytics events.
class AnalyticsController final : public engine::Initializable, public engine::Disposable {
public:
    AnalyticsController(engine::SignalBus& signalBus, const PurchaserMobileControllerSettings& purchaserSettings,
                        const GameControllerSettings& gameSettings, const PlayerData& playerData,
                        const PlayerLevelsData& levelsData, const GameCountersData& countersData,
                        const CoreStateData& coreStateData, CustomEventDelegate& hook,
                        platform::TypedAnalytics& typedAnalytics);

    /// Subscribes this late so that each handler sees what the other services made of the same signal.
    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void WatchRuns();
    void WatchEconomy();
    void WatchClicks();

    template <class Signal, class Handler>
    void On(Handler handler) {
        _subscriptions.Add<Signal>(_signalBus, handler);
    }

    engine::SignalBus& _signalBus;
    AnalyticsReporter _reporter;
    RunAnalytics _runs;
    EconomyAnalytics _economy;
    engine::Subscriptions _subscriptions;
};

} // namespace game
