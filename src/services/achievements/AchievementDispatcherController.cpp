/*
 * Listens to the signals of runs and purchases and republishes those that matter as
 * SignalCoreAchievement, an event with an amount. Nothing is totalled or stored here: whether
 * amounts add up or only the best one counts is decided by whoever receives them. Every path ends
 * in Count, some directly from the subscription and others through a handler that first checks the
 * circumstances.
 */
#include "services/achievements/AchievementDispatcherController.h"

#include "core/signals/AchievementSignals.h"
#include "core/signals/ContactSignals.h"
#include "core/signals/EconomySignals.h"
#include "core/signals/FlasherSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "level/GameCountersData.h"
#include "progress/PlayerData.h"
#include "world/items/ItemType.h"
#include "world/items/ItemView.h"
#include "world/obstacles/ObstacleType.h"
#include "world/obstacles/ObstacleView.h"

namespace game {

using enum AchievementEventType;

AchievementDispatcherController::AchievementDispatcherController(engine::SignalBus& signalBus,
                                                                 const CoreStateData& coreStateData,
                                                                 const PlayerData& playerData,
                                                                 const GameCountersData& countersData)
    : _signalBus(signalBus), _coreStateData(coreStateData), _playerData(playerData), _countersData(countersData) {
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { OnGameOver(); });
    _subscriptions.Add<SignalGamePlayerFlasherCrash>(signalBus, [this] { Count(FLASHERS_BREAKER); });
    _subscriptions.Add<SignalGamePlayerImpactObstacle>(
        signalBus, [this](const auto& hit) { OnImpactObstacle(hit.ObstacleView->ObstacleType(), hit.PlayerPartType); });
    _subscriptions.Add<SignalGamePlayerImpactItem>(signalBus,
                                                   [this](const auto& hit) { OnImpactItem(hit.ItemView->ItemType()); });
    _subscriptions.Add<SignalGamePlayerImpactObstacleHammerButton>(signalBus, [this] { Count(HAMMER_DEACTIVATOR); });
    // The amount is the price paid, and it goes to the same event as vehicles bought for tablets.
    _subscriptions.Add<SignalCoreFlasherBuy>(
        signalBus, [this](const auto& buy) { Count(TABLETS_CASHBACK, buy.FlashersPacksPrice); });
    _subscriptions.Add<SignalCoreBuyVehicleSuccess>(signalBus, [this](const auto& buy) { OnBuyVehicle(buy); });
    // One signal feeds two events: the first impact counts as a kill, a repeated one as a double
    // impact.
    _subscriptions.Add<SignalGamePlayerImpactDisease>(
        signalBus, [this](const auto& hit) { Count(hit.IsFirstImpact ? PATHOGENS_KILLER : DISEASE_DOUBLE_IMPACT); });
    // Sent spin by spin as they happen, whereas STUNTMAN_FLIP gets the run's total once at the
    // end.
    _subscriptions.Add<SignalGamePlayerSpin>(signalBus, [this] { Count(STUNT_MASTER_FLIP); });
}

void AchievementDispatcherController::OnGameOver() {
    // A death counts only in a Level game; the distance and the spins below are reported for every
    // kind of game.
    if (_coreStateData.GameType == GameType::Level && _coreStateData.IsPatientDead)
        Count(PATIENTS_KILLER);
    // These are totals of the finished run and not increments, so they are sent once, at game
    // over.
    Count(ELAPSED_DISTANCE, _countersData.CurrentMoveScore);
    Count(STUNTMAN_FLIP, _countersData.SpinsCount);
}

// Both conditions are needed: a hammer hit with another part, or another obstacle hit with the
// flasher, counts for nothing.
void AchievementDispatcherController::OnImpactObstacle(ObstacleType obstacle, PlayerPartType part) {
    if (part == PlayerPartType::Flasher && obstacle == ObstacleType::Hammer)
        Count(FLASHER_SAVE_HAMMER);
}

void AchievementDispatcherController::OnImpactItem(ItemType item) {
    // Items picked up on the ground are dropped here, since both events are about flight.
    if (!_playerData.IsAir)
        return;
    if (item == ItemType::Medicine || item == ItemType::MedicineBox)
        Count(AID_KIT_WHILE_FLY);
    else if (item == ItemType::Tablet)
        Count(TABLETS_WHILE_FLY);
}

// A vehicle bought for 300 tablets sends TABLETS_CASHBACK with 300 and then CAR_PARK with 1.
// CAR_PARK counts the vehicle whatever it was paid with.
void AchievementDispatcherController::OnBuyVehicle(const SignalCoreBuyVehicleSuccess& signal) {
    if (signal.PriceType == ResourceType::Tablet)
        Count(TABLETS_CASHBACK, signal.Price);
    else if (signal.PriceType == ResourceType::Panacea)
        Count(PANACEA_CASHBACK, signal.Price);
    Count(CAR_PARK);
}

// The amount is 1 unless the caller passes one, as the declaration sets it.
void AchievementDispatcherController::Count(AchievementEventType event, int count) {
    _signalBus.Publish(SignalCoreAchievement{event, count});
}

} // namespace game
