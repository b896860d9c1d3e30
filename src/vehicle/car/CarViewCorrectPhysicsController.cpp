/*
 * Adjusts the body's angular drag and the wheels' positions in each fixed step while it is active
 * and the run is moving. The drag follows the shared flag that all wheels touch the road, through
 * tweens that start when the flag flips. The wheel check compares each wheel's local position with
 * its rest position. SetupCar must come before activation, since the steps use the car without a
 * null check.
 */
#include "vehicle/car/CarViewCorrectPhysicsController.h"

#include <utility>

#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "vehicle/PlayerControllerSettings.h"
#include "vehicle/car/CarView.h"
#include "vehicle/status/PlayerStateData.h"

namespace game {
namespace {

constexpr float DragRiseSeconds = 1;
/// A hop shorter than this keeps the drag.
constexpr float DragResetDelay = 0.1f;
constexpr float DragFallSeconds = 0.3f;
/// In squared radii.
constexpr float StrayDistanceSqr = 1.5f;

} // namespace

CarViewCorrectPhysicsController::CarViewCorrectPhysicsController(PlayerControllerSettings& settings,
                                                                 PlayerStateData& playerStateData,
                                                                 CoreStateData& coreStateData,
                                                                 engine::Lifecycle& lifecycle, engine::Tweens& tweens,
                                                                 engine::Log& log)
    : _carSettings(settings.CarSetting),
      _playerStateData(playerStateData),
      _coreStateData(coreStateData),
      _tweens(tweens) {
    log.Info("CarViewPhysicsController->Construct");
    lifecycle.AddFixedTickable(*this);
}

void CarViewCorrectPhysicsController::SetupCar(const CarView& car) {
    _car = &car;
    // Starting as off the road makes the first step with all wheels down count as a change, which
    // starts the drag ramp for the new car. The tweens are ended because they were started for the
    // previous one.
    _isOnRoad = false;
    _dragTween.Kill();
    _dragResetDelay.Kill();
}

void CarViewCorrectPhysicsController::FixedTick() {
    if (!_isActive || !_coreStateData.IsRunMoving())
        return;
    if (_car->IsUpdateAngularDragControl())
        UpdateAngularDrag();
    if (_car->IsUpdateWheelsCorrect())
        SnapWheelsBack();
}

void CarViewCorrectPhysicsController::UpdateAngularDrag() {
    const bool isOnRoad = _playerStateData.IsAllWheelsCollideRoad;
    if (std::exchange(_isOnRoad, isOnRoad) == isOnRoad)
        return;
    // Landing within the delay cancels the pending release. After a hop of 0.05 seconds the drag
    // has never begun to fall, and the ramp below merely heads for the maximum again.
    _dragResetDelay.Kill();
    if (isOnRoad)
        RampAngularDrag(_carSettings.MaxAngularDrag, DragRiseSeconds);
    else
        _dragResetDelay = _tweens.DelayedCall(DragResetDelay, [this] { RampAngularDrag(0, DragFallSeconds); });
}

void CarViewCorrectPhysicsController::RampAngularDrag(float drag, float seconds) {
    using engine::RigidBody;
    const auto angularDrag = engine::ValueOf(_car->BodyRB(), &RigidBody::AngularDrag, &RigidBody::SetAngularDrag);
    // One handle holds both the rise and the fall, so a new ramp takes the place of the old one
    // and the two never write the drag together.
    _dragTween.Replace(_tweens.To<float>(angularDrag, drag, seconds));
}

void CarViewCorrectPhysicsController::SnapWheelsBack() const {
    for (const auto& [wheel, rest] : _car->Wheels().Members()) {
        const engine::Vec2 stray = wheel->Transform().LocalPosition() - rest.Position;
        // Squares are compared to avoid a root. For a radius of 0.4 the limit is 0.16 * 1.5 =
        // 0.24, so a wheel is moved once it strays more than about 0.49, or 1.22 radii.
        if (glm::dot(stray, stray) > rest.Radius * rest.Radius * StrayDistanceSqr)
            wheel->SetPosition(wheel->Transform().Parent()->TransformPoint(rest.Position));
    }
}

} // namespace game
