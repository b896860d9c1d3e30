/*
 * Keeps the list of active health drains and publishes their sum for the frame. Signals about
 * hits, stalling, critical health and leaving the screen add states; recovery, spent budgets and
 * the end of the run remove them. `Tick` asks the states for their share, drops the spent ones and
 * writes the total to the shared data. Additions and removals are announced with a signal that
 * also tells whether draining as a whole has just begun or ended.
 */
#include "vehicle/health/PlayerHpDrainStateController.h"

#include <algorithm>

#include "core/signals/ContactSignals.h"
#include "core/signals/HealthSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "level/GameControllerSettings.h"
#include "vehicle/health/DrainPlayerHpData.h"
#include "world/obstacles/ObstacleView.h"

namespace game {

namespace {

// Hits drain at 1 health a second, so this one lasts about 0.3 s at one tick for each physics
// step.
constexpr float SharpToolDamage = 0.3f;
constexpr float LaserScopeBaseDamage = 0.4f;

} // namespace

PlayerHpDrainStateController::PlayerHpDrainStateController(engine::SignalBus& signalBus, DrainPlayerHpData& drainData,
                                                           const CoreStateData& coreState,
                                                           const GameControllerSettings& settings,
                                                           const engine::Clock& clock, engine::Log& log)
    : _signalBus(signalBus),
      _drainData(drainData),
      _coreState(coreState),
      _settings(settings),
      _clock(clock),
      _log(log) {
    // Progress of the vehicle ends the stall. Without an active stall the removal does nothing and
    // announces nothing.
    _subscriptions.Add<SignalCoreUpdateScore>(signalBus, [this](const SignalCoreUpdateScore& signal) {
        if (signal.IsIncreaseMoveScore)
            RemoveDrainHpState(DrainPlayerHpType::MoveWarning);
    });
    _subscriptions.Add<SignalGamePlayerImpactObstacle>(signalBus, [this](const SignalGamePlayerImpactObstacle& signal) {
        // Contacts of other parts, such as the flasher, cost no health.
        if (_coreState.StateType == CoreStateType::Play && signal.PlayerPartType == PlayerPartType::Body)
            OnBodyHit(signal.ObstacleView->ObstacleType());
    });
    _subscriptions.Add<SignalCoreCriticalHp>(signalBus,
                                             [this](const auto& signal) { OnCriticalHp(signal.IsCritical); });
    // A stall drains only after the station has gone out of sight. That flag holds until the game
    // is over.
    _subscriptions.Add<SignalGamePlayerMoveWarning>(signalBus, [this] {
        if (_isHpStationInvisible)
            AddDrainHp(std::make_unique<PHDSMoveWarning>(), false);
    });
    _subscriptions.Add<SignalGameHpStationInvisible>(signalBus, [this] { _isHpStationInvisible = true; });
    _subscriptions.Add<SignalCoreHpOver>(signalBus, [this] { ClearDrainHpStates(); });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] {
        _isHpStationInvisible = false;
        ClearDrainHpStates();
    });
    // Not stackable, so a repeated signal, or a fatal hit before it, does not double the drain.
    _subscriptions.Add<SignalGamePlayerLeftScreen>(signalBus,
                                                   [this] { AddDrainHp(std::make_unique<PHDSDeath>(), false); });
    _subscriptions.Add<SignalCoreGameOverPrepare>(signalBus, [this] { ClearDrainHpStates(); });
    // Only announces that draining has ended; the list is not touched here.
    _subscriptions.Add<SignalCoreReanimate>(signalBus,
                                            [this] { FireDrainPlayerHp(false, DrainPlayerHpType::None, false); });
}

void PlayerHpDrainStateController::Tick() {
    // In other states the hits' budgets are not spent, and `DrainValue` keeps what was last
    // written.
    if (_coreState.StateType == CoreStateType::Play || _coreState.StateType == CoreStateType::PreparingGameOver)
        _drainData.DrainValue = CalculateDrainHpDamageSum();
}

void PlayerHpDrainStateController::AddDrainHp(std::unique_ptr<DrainPlayerHpState> drainHpState, bool isStackable) {
    // Read now, because the pointer is empty once the state has moved into the list.
    const DrainPlayerHpType type = drainHpState->DrainType();
    if (!isStackable && HasDrainHpState(type)) {
        _log.Warning("DrainPlayerHpController->AddDrainHp. Warning: trying to add already added not stackable type: {}",
                     type);
        return;
    }
    // Must be determined before the state joins the list, which would make the answer false every
    // time.
    const bool isFirstState = !IsDrainHp();
    _log.Info("AddDrainHp. state: {}. isCanStack: {}. isFirstState: {}", type, isStackable, isFirstState);
    // Only the drain that starts from an empty list is held back. Later ones pass 0, which
    // `AddDrainDelay` ignores, so a second hit drains at once even while the first still waits.
    drainHpState->AddDrainDelay(_clock, isFirstState ? _settings.DeathHandStartDelay : 0);
    _drainHpStates.push_back(std::move(drainHpState));
    // `true` marks the beginning of draining; no value means that it was already under way.
    FireDrainPlayerHp(true, type, isFirstState ? std::optional(true) : std::nullopt);
}

// Removes all states of the type at once, with a single announcement, and stays silent when there
// were none.
void PlayerHpDrainStateController::RemoveDrainHpState(DrainPlayerHpType drainHpType) {
    if (std::erase_if(_drainHpStates, [&](const auto& state) { return state->DrainType() == drainHpType; }) == 0)
        return;
    _log.Info("RemoveDrainHpType. state: {}. isFinish: {} ", drainHpType, !IsDrainHp());
    FireRemoved(drainHpType);
}

void PlayerHpDrainStateController::ClearDrainHpStates() {
    // Value and list are emptied before the announcement, so its handlers find nothing draining.
    // It goes out even if the list was already empty.
    _drainData.DrainValue = 0;
    _drainHpStates.clear();
    FireRemoved(DrainPlayerHpType::None);
}

// Sharp tools and the scope's base do limited damage that stacks: two syringes give two states,
// draining together at 2 health a second. The fatal group adds a single death drain, and the last
// group costs no health.
void PlayerHpDrainStateController::OnBodyHit(ObstacleType obstacleType) {
    switch (obstacleType) {
    case ObstacleType::Syringe:
    case ObstacleType::AcidSyringe:
    case ObstacleType::Scalpels:
    case ObstacleType::SingleScalpel:
        AddDrainHp(std::make_unique<PHDSDamage>(SharpToolDamage), true);
        break;
    case ObstacleType::LaserScopeBase:
        AddDrainHp(std::make_unique<PHDSDamage>(LaserScopeBaseDamage), true);
        break;
    case ObstacleType::Hammer:
    case ObstacleType::LaserScopes:
    case ObstacleType::SpinLaserScopes:
        AddDrainHp(std::make_unique<PHDSDeath>(), false);
        break;
    case ObstacleType::Enema:
    case ObstacleType::Scissors:
    case ObstacleType::LaserEyes:
        break;
    }
}

void PlayerHpDrainStateController::OnCriticalHp(bool isCritical) {
    if (isCritical)
        AddDrainHp(std::make_unique<PHDSCriticalHp>(), false);
    else
        RemoveDrainHpState(DrainPlayerHpType::CriticalHp);
}

// Call it once a frame, because asking a hit for its rate also spends its budget. The sum is
// complete before anything is removed, so a spent state's last share still counts as long as other
// drains remain.
float PlayerHpDrainStateController::CalculateDrainHpDamageSum() {
    float total = 0;
    for (const auto& state : _drainHpStates)
        total += state->DrainRate(_clock);

    // Searched anew each time, since a handler of the removal may change the list.
    const auto findSpent = [this] {
        return std::ranges::find_if(_drainHpStates, [](const auto& state) { return state->CurrentDamageValue() <= 0; });
    };
    for (auto spent = findSpent(); spent != _drainHpStates.end(); spent = findSpent())
        RemoveDrainHpState(**spent);
    // If the removals have emptied the list, the end of draining is already announced, so the
    // frame reports 0 to match. A hit with 0.01 left and a rate of 0.02 thus adds nothing in its
    // last frame when it is alone.
    return IsDrainHp() ? total : 0;
}

bool PlayerHpDrainStateController::HasDrainHpState(DrainPlayerHpType drainHpType) const {
    return std::ranges::any_of(_drainHpStates, [&](const auto& state) { return state->DrainType() == drainHpType; });
}

void PlayerHpDrainStateController::RemoveDrainHpState(const DrainPlayerHpState& state) {
    // Copied first, since erasing destroys the object behind `state`.
    const DrainPlayerHpType type = state.DrainType();
    // Compared by address, not by type: several hits may be listed, and only the spent one may go.
    std::erase_if(_drainHpStates, [removed = &state](const auto& listed) { return listed.get() == removed; });
    _log.Info("RemoveDrainHpState. state: {}. isFinish: {} ", type, !IsDrainHp());
    FireRemoved(type);
}

void PlayerHpDrainStateController::FireRemoved(DrainPlayerHpType drainHpType) {
    // `false` is sent only when the list has become empty. While other drains go on there is no
    // value, so listeners do not take one removal for the end.
    FireDrainPlayerHp(false, drainHpType, IsDrainHp() ? std::nullopt : std::optional(false));
}

void PlayerHpDrainStateController::FireDrainPlayerHp(bool isAddDrain, DrainPlayerHpType drainPlayerHpType,
                                                     std::optional<bool> isStartDrain) {
    _log.Info("DrainPlayerHpController->FireDrainPlayerHp. isAddDrain: {}. drainPlayerHpType: {}. isStartDrain: {}",
              isAddDrain, drainPlayerHpType, isStartDrain ? fmt::to_string(*isStartDrain) : "");
    _signalBus.Publish(SignalCoreSetDrainPlayerHp{
        .IsAddDrain = isAddDrain, .IsStartDrain = isStartDrain, .DrainHpType = drainPlayerHpType});
}

} // namespace game
