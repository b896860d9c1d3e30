#pragma once

#include <vector>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "screens/badges/MainMenuNotificationPrefsData.h"

namespace game {

class AchievementsController;
class AdvertisementController;
class AsyncProcessor;
class PlayerData;
struct CoreStateData;
struct GameControllerSettings;
struct MainMenuNotificationsData;

/// Decides which badges the menus show: for an affordable vehicle, a video that is ready and a reward that waits.
/// Publishes the whole list whenever it changes. Nothing of it is stored.
class MainMenuNotificationsController final : public engine::Initializable, public engine::Disposable {
public:
    MainMenuNotificationsController(const PlayerData& playerData, const GameControllerSettings& settings,
                                    engine::SignalBus& signalBus, MainMenuNotificationsData& notificationsData,
                                    AchievementsController& achievements, const AdvertisementController& advertisement,
                                    const CoreStateData& coreStateData, AsyncProcessor& asyncProcessor);

    /// Publishes the list for the first time one frame later.
    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnBalanceChange();
    void CheckNewAvailableVehicles();
    void CheckRewardedVideo();
    void CheckAwardAchievements();

    /// Adds a showing badge or removes it, and tells whether the list changed. One that has been seen stays so.
    bool SetNotification(MainMenuNotificationId id, bool isDue);
    void MarkSeen(MainMenuNotificationId id);
    void FireUpdateNotifications();

    const PlayerData& _playerData;
    const GameControllerSettings& _settings;
    engine::SignalBus& _signalBus;
    std::vector<MainMenuNotificationPrefsData>& _badges;
    AchievementsController& _achievements;
    const AdvertisementController& _advertisement;
    const CoreStateData& _coreStateData;
    AsyncProcessor& _asyncProcessor;
    engine::Subscriptions _subscriptions;
};

} // namespace game
