/*
 * Connects the signal bus to the player's progress. Handlers registered through `On` take in the
 * signals, and the work is split among members held by value for balances, health, cloud copy and
 * vehicles. The health and cloud helpers hold `PlayerData` by reference and keep no copy, so what
 * they change is at once part of the shared progress. `Initialize` asks for the cloud record and
 * `Dispose` ends the flow of signals.
 */
#pragma once

#include <memory>
#include <optional>

#include "core/state/GameType.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "progress/PlayerBalances.h"
#include "progress/PlayerHealth.h"
#include "progress/ReanimationPriceType.h"
#include "progress/cloud/PlayerCloudSync.h"
#include "progress/vehicles/PlayerGarage.h"
#include "services/advertising/RewardVideoType.h"
#include "services/purchases/InappType.h"
#include "vehicle/PlayerPartType.h"
#include "world/items/ItemType.h"
#include "world/obstacles/ObstacleType.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

// Forward declarations are enough here because these types appear as references or parameters. The
// four helpers are held by value and need their full headers.
class GameCountersData;
class PlayerLevelsData;
class PlayerStatus;
struct AchievementData;
struct CoreStateData;
struct DrainPlayerHpData;
struct GameComplexityStateData;
struct GameControllerSettings;
struct PlayerStatusesListData;
struct PurchaserMobileControllerSettings;
struct SignalCoreFlasherBuy;

/// Turns the events of the game into changes of `PlayerData`: the only writer of the balances, the health, the
/// vehicles, the best score, the game counts and the revive price.
class PlayerDataController final : public engine::Initializable, public engine::Tickable, public engine::Disposable {
public:
    /// On a first start the selected vehicle becomes owned.
    PlayerDataController(PlayerData& playerData, engine::SignalBus& signalBus, const CoreStateData& coreStateData,
                         const GameControllerSettings& gameSettings, const DrainPlayerHpData& drainHpData,
                         PlayerStatusesListData& statusesData, PrefsManager& prefsManager,
                         const GameCountersData& gameCountersData,
                         const PurchaserMobileControllerSettings& purchaserSettings,
                         const GameComplexityStateData& gameComplexityStateData,
                         const PlayerLevelsData& currentLevelData, engine::Tweens& tweens, engine::Log& log);

    // Publishes a request and does not wait for an answer. The merge happens in
    // `PlayerCloudSync::OnLoaded`, so the progress may still be the local one when this returns.
    void Initialize() override { _cloud.RequestLoad(); }
    void Tick() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void SubscribeToRun();
    void SubscribeToRewards();
    void SubscribeToShops();
    void SubscribeToCloud();

    // `Signal` has to be named by the caller, while `Handler` is deduced. The handler is moved
    // into `_subscriptions`, which keeps it until `Dispose`.
    template <class Signal, class Handler>
    void On(Handler handler) {
        _subscriptions.Add<Signal>(_signalBus, std::move(handler));
    }

    void OnPreGameStart(GameType gameType);
    void OnCarImpactItem(ItemType itemType);
    void OnCarImpactObstacle(ObstacleType obstacleType, PlayerPartType partType);
    void OnStartGameOverPrepare();
    void OnReanimate(ReanimationPriceType priceType);
    void OnGameOver();

    void OnItemCollideTab(ItemType itemType);
    void OnLevelComplete(bool isFinal);
    void OnAchievementAward(const AchievementData& achievement);
    void OnRewardedVideoWatched(RewardVideoType videoType);

    void OnBuyVehicle(VehicleType vehicleType);
    void OnPurchaseSuccessful(InappType inappType);
    void OnFlasherBuy(const SignalCoreFlasherBuy& signal);

    void CheckBestScore();
    void AnnounceRecord();
    // Takes ownership: the caller gives up the status with the call.
    void AddStatus(std::unique_ptr<PlayerStatus> status);
    void ClearStatuses();

    // The references are not owned, so the objects behind them must outlive this controller.
    PlayerData& _playerData;
    engine::SignalBus& _signalBus;
    const CoreStateData& _coreStateData;
    const GameControllerSettings& _gameSettings;
    const DrainPlayerHpData& _drainHpData;
    PlayerStatusesListData& _statusesData;
    const GameCountersData& _gameCountersData;
    const PurchaserMobileControllerSettings& _purchaserSettings;
    const GameComplexityStateData& _gameComplexityStateData;
    const PlayerLevelsData& _currentLevelData;
    engine::Tweens& _tweens;
    engine::Log& _log;
    PlayerBalances _balances;
    // Its constructor already writes the full health into `PlayerData`, so building the controller
    // changes the player's state before `Initialize` runs.
    PlayerHealth _health;
    // Needs the `PrefsManager` of the constructor, which this class does not keep itself: the
    // merged vehicle list is saved through it.
    PlayerCloudSync _cloud;
    PlayerGarage _garage;
    /// The best score before this run, once the run has beaten it.
    std::optional<int> _lastBestScore;
    // Declared last, so it is destroyed first and the handlers go before the helpers they may use.
    engine::Subscriptions _subscriptions;
};

} // namespace game
