/*
 * Moves the enema down from above the screen and then up and down without end, and reports how
 * hard it presses. OnEnable starts the descent, whose completion starts the bobbing; both go
 * through SetMotion and run on the physics clock. FixedUpdate measures the movement of each step
 * and pauses the motion far from the camera. The collision callback turns overlap or movement into
 * a push, which ReportPress publishes for the vehicle or the road.
 */
#include "world/obstacles/ObstacleEnemaView.h"

#include "core/signals/ContactSignals.h"
#include "core/utils/LogsLogger.h"
#include "core/utils/Utils.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/container/Container.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "level/camera/MainCameraView.h"
#include "road/line/RoadPartView.h"
#include "vehicle/VehicleView.h"
#include "vehicle/car/CarWheelView.h"

namespace game {
namespace {

using engine::Axis;

/// Screen widths from the camera beyond which it holds still.
constexpr float MotionRange = 0.7f;
constexpr float MinRestHeight = 1;
constexpr float MaxRestHeight = 3;
// How far below the middle of the screen it presses, in half screen heights.
constexpr float MinDepth = 0.5f;
constexpr float MaxDepth = 0.7f;
constexpr float DescentDuration = 1;
constexpr float PressDuration = 2;
constexpr float LiftDuration = 1;
/// The road under a vehicle gives way faster, so that the vehicle is not crushed.
constexpr float VehiclePushFactor = 5;

} // namespace

// Looks down through its own height for the vehicle or the road and reports how deep it has sunk
// in. With its centre at y = 2 and a height of 4, it spans 0 to 4; a hit at 0.3 means a depth of
// 0.3. If the ray finds no view, the touched view and the last step's movement are used instead.
void ObstacleEnemaView::OnRendererCollisionStay(ViewCollisionDetect&, const engine::Collision& collision, View& other) {
    const engine::Vec2 top = engine::Vec2(Renderer().Position()) + engine::Vec2(0, _obstacleSize.y / 2);
    const auto hit = GetEngine().Physics().Raycast(top, {0, -1}, _obstacleSize.y, _overlapLayers);
    if (View* beneath = hit ? hit->Collider.Object().GetComponentInParent<View>() : nullptr)
        ReportPress(*beneath, collision.Point, hit->Point.y - (top.y - _obstacleSize.y));
    else
        ReportPress(other, collision.Point, _moveDeltaY);
}

void ObstacleEnemaView::Construct(engine::Container& container) {
    ObstacleView::Construct(container);
    container.Inject(_logger);
    _obstacleSize = Renderer().Object().RequireComponent<engine::SpriteRenderer>().Size();
    const engine::Layers& layers = GetEngine().Layers();
    _overlapLayers = layers.MaskOf(Utils::VehicleLayerName) | layers.MaskOf(Utils::RoadLayerName);
}

void ObstacleEnemaView::OnEnable() {
    ObstacleView::OnEnable();
    if (IsInMainMenu())
        return;
    // Its lower edge starts level with the top of the screen if its parent is at mid-height: a
    // screen 10 high and an enema 4 high give y = 7, so it reaches down to 5.
    Renderer().SetLocalPosition(engine::Vec3(0, (_screenSize.y + _obstacleSize.y) / 2, 0));
    // Read after the placement, so that the first physics step does not count the jump to the
    // start as movement.
    _lastY = Renderer().Position().y;
    const float restHeight = GetEngine().Random().Range(MinRestHeight, MaxRestHeight);
    SetMotion(Tweens().LocalMove(Renderer(), Axis::Y, restHeight, DescentDuration));
    _motion.OnComplete([this, restHeight] { StartBobbing(restHeight); });
}

void ObstacleEnemaView::FixedUpdate() {
    const float y = Renderer().Position().y;
    // Stores the new height and subtracts the old one: from 3 to 2.9 gives -0.1.
    _moveDeltaY = y - std::exchange(_lastY, y);
    CheckDespawn();
    // On a screen 20 wide it stops more than 14 units from the camera, and later goes on from
    // where it stopped.
    if (std::abs(Transform().Position().x - _mainCamera->Transform().Position().x) > MotionRange * _screenSize.x)
        _motion.Pause();
    else
        _motion.Play();
}

void ObstacleEnemaView::StartBobbing(float restHeight) {
    // Drawn once, so every cycle reaches the same depth: on a screen 10 high, 2.5 to 3.5 below the
    // middle. Each cycle takes 3 s and ends at the rest height, where the next one begins.
    const float depth = _screenSize.y / 2 * GetEngine().Random().Range(MinDepth, MaxDepth);
    SetMotion(Tweens()
                  .Sequence()
                  .Append(Tweens().LocalMove(Renderer(), Axis::Y, -depth, PressDuration))
                  .Append(Tweens().LocalMove(Renderer(), Axis::Y, restHeight, LiftDuration))
                  .SetLoops(engine::Tween::Forever));
}

void ObstacleEnemaView::SetMotion(engine::Tween motion) {
    // The physics clock keeps the motion in step with FixedUpdate, which measures it. The id lets
    // OnDisable of the base end it.
    _motion = motion.SetClock(engine::TweenClock::PhysicsStep).SetId(this);
}

void ObstacleEnemaView::ReportPress(View& pressed, engine::Vec2 point, float moveDeltaY) {
    // Depth comes in positive and downward movement negative; the push is never above zero. A
    // value of 0.3 gives -0.3 for the road and -1.5 for a vehicle.
    const float push = -std::abs(moveDeltaY);
    if (dynamic_cast<CarWheelView*>(&pressed) || dynamic_cast<VehicleView*>(&pressed))
        _signalBus->Publish(SignalGameEnemaStayCollideCar{engine::Vec3(point, 0), VehiclePushFactor * push});
    else if (dynamic_cast<RoadPartView*>(&pressed))
        _signalBus->Publish(SignalGameEnemaStayCollideRoad{engine::Vec3(point, 0), push});
    else
        _logger->LogError(*this, fmt::format("stay collide with what? objName: {}", pressed.Object().Name()));
}

} // namespace game
