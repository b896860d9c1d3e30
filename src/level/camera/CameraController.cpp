/*
 * Drives the main camera in two ways. During Play, LateTick works out position and zoom from the
 * vehicle's physics records and the limits of CameraFraming. Around it, signals shake the camera,
 * glide it to rest, fly it onward or jump it to a fixed place. The scripted moves share one
 * sequence handle, so a new one takes over from the last. They write the same position and size as
 * LateTick, which therefore stands back outside Play.
 */
#include "level/camera/CameraController.h"

#include <utility>

#include "core/signals/ContactSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "level/camera/CameraFraming.h"
#include "level/camera/HeavyHit.h"
#include "level/camera/MainCameraView.h"
#include "vehicle/records/PlayerPositionData.h"
#include "vehicle/records/PlayerVelocityData.h"
#include "world/obstacles/ObstacleView.h"

namespace game {
namespace {

using engine::Axis;
using engine::Ease;

/// The rate, per second, at which the height closes in on the vehicle's.
constexpr float CameraMoveSpeed = 15;
/// Size added for each unit of the vehicle's height.
constexpr float ZoomPerHeight = 0.6f;

// Seconds.
constexpr float RecentreStepDuration = 0.3f;
constexpr float FlightDuration = 1.5f;
constexpr float ArrivalStepDuration = 1;

} // namespace

CameraController::CameraController(engine::SignalBus& signalBus, MainCameraView& mainCameraView,
                                   const CameraFraming& framing, const PlayerPositionData& positionData,
                                   const PlayerVelocityData& velocityData, const CoreStateData& coreStateData,
                                   engine::Tweens& tweens, const engine::Clock& clock)
    : _view(mainCameraView),
      _framing(framing),
      _positionData(positionData),
      _velocityData(velocityData),
      _coreStateData(coreStateData),
      _tweens(tweens),
      _clock(clock) {
    // Game over and revive both cut to their place without a glide; they differ only in the x.
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { JumpTo(0); });
    _subscriptions.Add<SignalCoreLevelComplete>(signalBus, [this] { FlyToHospital(); });
    _subscriptions.Add<SignalGamePlayerImpactObstacle>(signalBus, [this](const auto& hit) {
        if (hit.PlayerPartType == PlayerPartType::Body)
            OnBodyImpact(hit.ObstacleView->ObstacleType());
    });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, [this] { JumpTo(_framing.ReanimationX()); });
    _subscriptions.Add<SignalCoreStartGameOverPrepare>(signalBus, [this] { Recentre(); });
    // Long air only arms the shake; the landing reported by the next signal sets it off.
    _subscriptions.Add<SignalGamePlayerAir>(signalBus, [this] { _isGotAir = true; });
    _subscriptions.Add<SignalGamePlayerAirChange>(signalBus, [this](const auto& change) { OnAirChange(change.IsAir); });
}

void CameraController::LateTick() {
    if (_coreStateData.StateType != CoreStateType::Play)
        return;
    const engine::Vec2 body = _positionData.Position;
    // Carried forward from the last physics step, as the body is drawn.
    const engine::Vec2 target = body + _velocityData.Velocity * _clock.TimeSincePhysicsStep();
    // The lead ahead of the vehicle yields to the limit at the road's start, and x never drops
    // below 0. With a target at 10, a lead of 6 and a limit at 12, the camera stands at 16; once
    // the limit reaches 18, it stands at 18.
    const float x = std::max({target.x + _framing.CameraToPlayerPositionOffset(), _framing.LeftLimitX(), 0.0f});
    // Only the height is smoothed. At 60 frames a second the factor is 15 / 60, so each frame
    // closes a quarter of the remaining gap.
    const float y =
        engine::LerpUnclamped(_view.Transform().LocalPosition().y, target.y, _clock.DeltaTime() * CameraMoveSpeed);
    _view.Transform().SetLocalPosition(engine::Vec2(x, std::clamp(y, 0.0f, _framing.MaxOffsetY())));
    // The zoom follows the height of the last physics step, without the carry forward. At height 1
    // the size is 5 + 0.6 = 5.6, and with a MaxOffsetY of 2 it stops growing at 7. Below height 0
    // the size is left as it was.
    if (body.y >= 0)
        _view.Camera().SetOrthographicSize(CAMERA_ORTH_SIZE + std::min(body.y * ZoomPerHeight, _framing.MaxOffsetY()));
}

void CameraController::OnAirChange(bool isAir) {
    // The flag is read and cleared on landing alone, because the first test stops the exchange at
    // take-off. One long jump thus gives one shake, and a short hop after it gives none.
    if (!isAir && std::exchange(_isGotAir, false))
        _view.Shake(CameraShakeType::PlayerLongAirLand);
}

void CameraController::OnBodyImpact(ObstacleType obstacleType) {
    if (IsHeavyHit(obstacleType))
        _view.Shake(CameraShakeType::PlayerImpactDeathObstacle);
    else if (obstacleType == ObstacleType::LaserScopeBase)
        _view.Shake(CameraShakeType::PlayerImpactObstacle);
}

void CameraController::Recentre() {
    // The two steps run one after the other, 0.6 seconds in all, and x stays where it is.
    _completeMoveSequence.Replace(_tweens.Sequence())
        .Append(TweenHeightToRest(RecentreStepDuration))
        .Append(TweenSizeToRest(RecentreStepDuration));
}

void CameraController::FlyToHospital() {
    // One resting screen width beyond the camera's present place, fixed now, before the flight
    // starts to change x. Flight, descent and zoom follow each other for 1.5 + 1 + 1 = 3.5
    // seconds.
    const float hospitalX = _view.Transform().LocalPosition().x + _framing.ScreenSize().x;
    _completeMoveSequence.Replace(_tweens.Sequence())
        .Append(_tweens.LocalMove(_view.Transform(), Axis::X, hospitalX, FlightDuration).SetEase(Ease::Linear))
        .Append(TweenHeightToRest(ArrivalStepDuration))
        .Append(TweenSizeToRest(ArrivalStepDuration).SetEase(Ease::Linear));
}

void CameraController::JumpTo(float x) {
    // Clearing the flag keeps a jump that was cut off from shaking the first landing after a
    // revive. The sequence must be killed before the camera is placed, or its next step would
    // overwrite the position and size set below.
    _isGotAir = false;
    _completeMoveSequence.Kill();
    _view.StopShake();
    _view.Transform().SetLocalPosition(engine::Vec2(x, 0));
    _view.Camera().SetOrthographicSize(CAMERA_ORTH_SIZE);
}

engine::Tween CameraController::TweenHeightToRest(float duration) {
    return _tweens.LocalMove(_view.Transform(), Axis::Y, 0, duration).SetEase(Ease::Linear);
}

engine::Tween CameraController::TweenSizeToRest(float duration) {
    using engine::Camera;
    const auto size = engine::ValueOf(_view.Camera(), &Camera::OrthographicSize, &Camera::SetOrthographicSize);
    return _tweens.To(size, CAMERA_ORTH_SIZE, duration);
}

} // namespace game
