/*
 * Keeps the target speed in `PlayerSpeedData` up to date. Signals change only the inputs: a new
 * stage retargets the base speed, road contact moves the drive factor between 0 and 1, and the
 * flasher and boosters add or remove bonuses. Tweens move the base speed and the factor over time,
 * and `Tick` combines them with the bonuses during `Play`. A removed bonus stays in the list, and
 * counts, until its fade ends.
 */
#include "vehicle/speed/PlayerSpeedController.h"

#include "core/signals/ContactSignals.h"
#include "core/signals/FlasherSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "level/stages/GameComplexityState.h"
#include "vehicle/PlayerControllerSettings.h"
#include "vehicle/flasher/PlayerFlasherStateData.h"
#include "vehicle/speed/PlayerSpeedData.h"
#include "world/boosters/BoosterAreaView.h"

namespace game {

namespace {

/// A run starts at this share of its first stage's speed, and takes this many seconds to reach it.
constexpr float StartSpeedShare = 0.6f;
constexpr float StartSpeedChangeTime = 15;

// Seconds for the drive factor to reach 1 from wherever it stands.
constexpr float DriveTime = 1.5f;
constexpr float FlasherDriveTime = 2;
constexpr float StopTime = 1;
/// Seconds off the road before the drive is let go.
constexpr float StopDelay = 1;
constexpr float FlasherStopDelay = 1.5f;

} // namespace

PlayerSpeedController::PlayerSpeedController(engine::SignalBus& signalBus, const PlayerControllerSettings& settings,
                                             const CoreStateData& coreState, PlayerSpeedData& speedData,
                                             const PlayerFlasherStateData& flasherState, engine::Tweens& tweens,
                                             const engine::Clock& clock, engine::Log& log)
    : _settings(settings),
      _coreState(coreState),
      _speedData(speedData),
      _flasherState(flasherState),
      _tweens(tweens),
      _clock(clock),
      _log(log) {
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { ClearAllStatuses(); });
    _subscriptions.Add<SignalCoreUpdateGameComplexity>(
        signalBus, [this](const auto& signal) { OnStageChange(*signal.ComplexityState); });
    _subscriptions.Add<SignalGamePlayerEnterBoosterArea>(signalBus, [this](const auto& signal) {
        if (signal.BoosterView->BoosterType() == BoosterAreaType::RoadSpeedBoostArea)
            SetActiveRoadSpeedBoostAreaEffect(true);
    });
    _subscriptions.Add<SignalGamePlayerExitBoosterArea>(signalBus, [this](const auto& signal) {
        if (signal.BoosterType == BoosterAreaType::RoadSpeedBoostArea)
            SetActiveRoadSpeedBoostAreaEffect(false);
    });
    _subscriptions.Add<SignalGameCarWheelsCollideRoad>(
        signalBus, [this](const auto& signal) { OnWheelsCollideRoad(signal.IsWheelsCollideRoad); });
    _subscriptions.Add<SignalGamePlayerFlasherActivate>(signalBus,
                                                        [this] { AddSpeedStatus(PlayerSpeedStatusType::Flasher); });
    _subscriptions.Add<SignalGamePlayerFlasherDisable>(signalBus,
                                                       [this] { RemoveSpeedStatus(PlayerSpeedStatusType::Flasher); });
    _subscriptions.Add<SignalCoreGameStart>(signalBus, [this] {
        // The acceleration in the data begins at 0 and is otherwise written only when a booster
        // effect is switched, so a run has to set it here.
        _speedData.SpeedAcceleration = _settings.CarSetting.VehicleSpeedAcceleration;
        Drive();
    });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, [this] {
        // Clearing comes first, since it kills the tween that `Drive` starts.
        ClearAllStatuses();
        Drive();
    });
    _subscriptions.Add<SignalCoreGameOverPrepare>(signalBus, [this] { Stop(); });
}

void PlayerSpeedController::Tick() {
    // Outside `Play` the last speed stays in the data and the bonuses do not grow. With a base of
    // 10, bonuses of 4 and a factor of 0.5, the speed is 7.
    if (_coreState.StateType == CoreStateType::Play)
        _speedData.Speed = (_baseMoveSpeed + GetAllSpeedStatusesSum()) * _currentMoveSpeedFactor;
}

void PlayerSpeedController::OnStageChange(const GameComplexityState& stage) {
    const bool isFirst = stage.Index() == 0;
    // Only the first stage sets the base speed outright: for a stage speed of 10 it becomes 6 and
    // climbs to 10 in 15 seconds. Later stages climb from the current value.
    if (isFirst)
        _baseMoveSpeed = stage.GetBaseMoveSpeed() * StartSpeedShare;
    SetBaseMoveSpeed(stage.GetBaseMoveSpeed(), isFirst ? StartSpeedChangeTime : BASE_MOVE_SPEED_CHANGE_TIME);
}

void PlayerSpeedController::OnWheelsCollideRoad(bool isWheelsCollideRoad) {
    // Touching the road again within the delay cancels the pending stop, so short hops cost no
    // speed. A repeated off-road signal starts the wait afresh.
    _wheelsCollideStopDelay.Kill();
    if (isWheelsCollideRoad)
        Drive();
    else
        _wheelsCollideStopDelay =
            _tweens.DelayedCall(_flasherState.IsFlasherActive() ? FlasherStopDelay : StopDelay, [this] { Stop(); });
}

void PlayerSpeedController::SetBaseMoveSpeed(float speed, float time) {
    _log.Info("PlayerSpeedController->SetBaseMoveSpeed: speed: {}. time: {}", speed, time);
    // The tween writes straight into `_baseMoveSpeed`, which `Tick` reads, so a new stage during a
    // change continues from the speed reached so far.
    _baseSpeedTween.Replace(_tweens.To(_baseMoveSpeed, speed, time));
}

void PlayerSpeedController::Drive() {
    const float time = _flasherState.IsFlasherActive() ? FlasherDriveTime : DriveTime;
    // Shares its tween with `Stop`, so the later of the two calls wins and starts from the current
    // factor.
    _moveSpeedFactorTween.Replace(_tweens.To(_currentMoveSpeedFactor, 1, time));
}

void PlayerSpeedController::Stop() {
    _moveSpeedFactorTween.Replace(_tweens.To(_currentMoveSpeedFactor, 0, StopTime));
}

void PlayerSpeedController::SetActiveRoadSpeedBoostAreaEffect(bool isActive) {
    if (isActive)
        AddSpeedStatus(PlayerSpeedStatusType::RoadSpeedBoosterArea);
    else
        RemoveSpeedStatus(PlayerSpeedStatusType::RoadSpeedBoosterArea);
    const CarSettings& car = _settings.CarSetting;
    // The acceleration switches at once, while the bonus itself still grows or fades.
    _speedData.SpeedAcceleration = isActive ? car.SpeedBoostAreaAcceletaion : car.VehicleSpeedAcceleration;
}

void PlayerSpeedController::AddSpeedStatus(PlayerSpeedStatusType type) {
    PlayerSpeedStatus* existing = FindSpeedStatus(type);
    _log.Info("CarModel->AddSpeedStatus. statusType: {}. isExist: {}", type, existing != nullptr);
    // A status that is still fading is found here as well. Cancelling its fade keeps it from being
    // erased and keeps the list to one per type.
    if (existing)
        existing->CancelRemove();
    else if (type == PlayerSpeedStatusType::Flasher)
        _carSpeedStatusesList.push_back(std::make_unique<PSSFlasher>(_settings.FlasherSpeedMultiplyValue));
    else
        _carSpeedStatusesList.push_back(std::make_unique<PSSBoosterArea>(_settings.CarSetting.SpeedBoostAreaSpeed));
}

void PlayerSpeedController::RemoveSpeedStatus(PlayerSpeedStatusType type) {
    PlayerSpeedStatus* status = FindSpeedStatus(type);
    if (!status)
        return;
    _log.Info("PlayerSpeedController->RemoveSpeedStatus. statusType: {}", type);
    // The status is erased only when its fade ends, and is matched by address.
    status->Remove(_tweens, [this, status] {
        std::erase_if(_carSpeedStatusesList, [status](const auto& listed) { return listed.get() == status; });
    });
}

void PlayerSpeedController::ClearAllStatuses() {
    // Also puts the acceleration back to normal. The fade it may start is dropped when the list is
    // cleared below.
    SetActiveRoadSpeedBoostAreaEffect(false);
    _baseSpeedTween.Kill();
    _moveSpeedFactorTween.Kill();
    _wheelsCollideStopDelay.Kill();
    _currentMoveSpeedFactor = 1;
    // Destroying a status kills its fade, so no callback is left holding its address.
    _carSpeedStatusesList.clear();
}

PlayerSpeedStatus* PlayerSpeedController::FindSpeedStatus(PlayerSpeedStatusType type) const {
    const auto found = std::ranges::find(_carSpeedStatusesList, type, &PlayerSpeedStatus::CarSpeedStatusType);
    return found == _carSpeedStatusesList.end() ? nullptr : found->get();
}

// Each call advances the bonuses by one frame, so a second call in the same tick would make them
// grow twice as fast.
float PlayerSpeedController::GetAllSpeedStatusesSum() {
    float sum = 0;
    for (const auto& status : _carSpeedStatusesList)
        sum += status->GetSpeed(_clock.DeltaTime());
    return sum;
}

} // namespace game
