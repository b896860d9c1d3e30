/*
 * Turns the camera's progress and gameplay signals into the counters and score of a run. While the
 * state is Play, a tick first measures distance and then pays for time in the air; spins pay as
 * their signals arrive. Points end in one place, which updates the shared counters and publishes
 * the score with the metre reached. The spawner learns of new metres from that signal, so a metre
 * must be flagged once, however many bonuses follow it.
 */
#include "level/run/GameCountersController.h"

#include <utility>

#include "core/signals/ContactSignals.h"
#include "core/signals/EconomySignals.h"
#include "core/signals/FlasherSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "level/camera/MainCameraView.h"

namespace game {
namespace {

constexpr float MetresPerUnit = 0.5f;

} // namespace

GameCountersController::GameCountersController(engine::SignalBus& signalBus, const CoreStateData& coreStateData,
                                               const MainCameraView& mainCameraView,
                                               const GameControllerSettings& settings, GameCountersData& counters,
                                               const engine::Clock& clock, engine::Log& log)
    : _signalBus(signalBus),
      _coreStateData(coreStateData),
      _mainCameraView(mainCameraView),
      _settings(settings),
      _counters(counters),
      _clock(clock),
      _log(log) {
    _log.Info("GameCountersController->()");
    _subscriptions.Add<SignalCorePreGameStart>(signalBus, [this] { OnPreGameStart(); });
    _subscriptions.Add<SignalGamePlayerAirChange>(signalBus, [this](const auto& change) { OnAirChange(change.IsAir); });
    _subscriptions.Add<SignalGamePlayerSpin>(signalBus, [this] { OnSpin(); });
    _subscriptions.Add<SignalGamePlayerFlasherCrash>(signalBus, [this] { ++_counters.FlashersCrashedCount; });
    _subscriptions.Add<SignalGamePlayerImpactDisease>(signalBus, [this](const auto& hit) {
        // Later hits on a disease that was already struck add nothing to the count.
        if (hit.IsFirstImpact)
            _counters.IncreaseEradicatedDisease();
    });
    _subscriptions.Add<SignalGameItemCollideUIHpDisplay>(signalBus,
                                                         [this](const auto& item) { OnItemCollideTab(item.ItemType); });
    // A death ends the jump's bonuses, as a landing does.
    _subscriptions.Add<SignalCoreStartGameOverPrepare>(signalBus, [this] { OnAirChange(false); });
}

void GameCountersController::Tick() {
    if (_coreStateData.StateType != CoreStateType::Play)
        return;
    UpdateScore();
    if (_isAirFlag)
        UpdateAir();
}

void GameCountersController::OnPreGameStart() {
    // Ends a jump left open by the run before, so its air bonuses and spin streak don't carry
    // over.
    OnAirChange(false);
    _moveScorePoints = 0;
    _lastMoveScorePoints = 0;
    _counters.ResetRun();
    _signalBus.Publish(SignalCoreUpdateScore{});
}

void GameCountersController::OnAirChange(bool isAir) {
    // Take-off and landing both restart the series, so the next jump's first bonus is 1 again.
    _currentAirCount = 0;
    _isAirFlag = isAir;
    if (isAir)
        _nextAirCountTimestamp = _clock.Time() + START_AIR_TIME_DELAY;
    else
        _counters.CurrentSpinsCount = 0;
}

void GameCountersController::OnSpin() {
    ++_counters.SpinsCount;
    // The streak multiplies the reward: with a reward of 10, three spins in one jump pay 10, 20
    // and 30.
    const int points = ++_counters.CurrentSpinsCount * _settings.SpinPointsReward;
    _counters.SpinsScoreCount += points;
    AddBonus(points);
}

void GameCountersController::OnItemCollideTab(ItemType itemType) {
    switch (itemType) {
    case ItemType::Medicine:
    case ItemType::MedicineBox:
        break;
    case ItemType::Tablet:
        _signalBus.Publish(SignalCoreUpdateCurrentItems{itemType, ++_counters.CurrentTabletsCount});
        break;
    case ItemType::Panacea:
        _counters.SetCurrentPanaceaCount(_counters.CurrentPanaceaCount() + 1);
        _signalBus.Publish(SignalCoreUpdateCurrentItems{itemType, _counters.CurrentPanaceaCount()});
        break;
    default:
        _log.Error("GameCountersController->OnItemCollideTab. Error: not found case for type: {}", itemType);
    }
}

void GameCountersController::UpdateScore() {
    _counters.CurrentDistance = _mainCameraView.Transform().LocalPosition().x * MetresPerUnit;
    // Rounds to the nearest metre, by default with halves going to the even one: x = 7 gives 3.5
    // and so 4.
    const auto metres = static_cast<int>(std::lrint(_counters.CurrentDistance));
    // Moving back scores nothing, and a tick that crosses several metres still earns one point.
    if (metres > _moveScorePoints) {
        _moveScorePoints = metres;
        AddScore(1);
    }
}

void GameCountersController::UpdateAir() {
    // Off screen the timestamp stays put, so an overdue bonus is paid on the first airborne tick
    // after the car returns.
    if (_coreStateData.IsCarLeftScreen || _clock.Time() < _nextAirCountTimestamp)
        return;
    _nextAirCountTimestamp = _clock.Time() + NEXT_AIR_TIME_DELAY;
    // Bonuses grow within a jump: two seconds in the air pay 1, 2 and 3, which makes 6.
    _counters.LongAirScoreCount += ++_currentAirCount;
    AddBonus(_currentAirCount);
    _signalBus.Publish(SignalGamePlayerAir{.AirCount = _currentAirCount});
}

void GameCountersController::AddBonus(int points) {
    _counters.ExtraScore += points;
    AddScore(points);
}

void GameCountersController::AddScore(int points) {
    // True just for the first publication after the metre rose; a bonus at the same metre compares
    // equal and gives false.
    const bool isNewMetre = std::exchange(_lastMoveScorePoints, _moveScorePoints) < _moveScorePoints;
    _counters.CurrentMoveScore = _moveScorePoints;
    _counters.CurrentScore += points;
    _signalBus.Publish(SignalCoreUpdateScore{
        .Score = _counters.CurrentScore, .MoveScore = _moveScorePoints, .IsIncreaseMoveScore = isNewMetre});
}

} // namespace game
