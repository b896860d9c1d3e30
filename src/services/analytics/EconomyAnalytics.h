/*
 * Declares the handlers that turn shop, achievement and rewarded-video results into analytics
 * events, all sent through one shared reporter.
 */
#pragma once

#include "progress/vehicles/VehicleType.h"
#include "services/analytics/AnalyticsReporter.h"

namespace game {

// Forward declarations are enough because the class holds and takes these types by reference only.
// Code that reads their members has to include the full definitions.
class GameCountersData;
struct AchievementData;
struct GameControllerSettings;
struct PurchaserMobileControllerSettings;
struct SignalCoreBuyVehicleSuccess;
struct SignalCoreFlasherBuy;
struct SignalCorePurchaseSuccessful;
struct SignalCoreRewardedVideoFinished;

/// The share of `AnalyticsController` that reports what is bought and earned between runs.
class EconomyAnalytics final {
public:
    EconomyAnalytics(const AnalyticsReporter& reporter, const PurchaserMobileControllerSettings& purchaserSettings,
                     const GameControllerSettings& gameSettings, const GameCountersData& countersData)
        : _reporter(reporter),
          _purchaserSettings(purchaserSettings),
          _gameSettings(gameSettings),
          _countersData(countersData) {}

    void OnPurchaseSuccessful(const SignalCorePurchaseSuccessful& signal) const;
    void OnBuyVehicleSuccess(const SignalCoreBuyVehicleSuccess& signal) const;
    void OnFlasherBuy(const SignalCoreFlasherBuy& signal) const;
    void OnAchievementAward(const AchievementData& achievement) const;
    void OnRewardedVideoFinished(const SignalCoreRewardedVideoFinished& signal) const;

private:
    // The class owns none of these four objects, so they must outlive it. Since they are
    // references, a later change to the settings or counters shows in the next report.
    const AnalyticsReporter& _reporter;
    const PurchaserMobileControllerSettings& _purchaserSettings;
    const GameControllerSettings& _gameSettings;
    const GameCountersData& _countersData;
};

} // namespace game
