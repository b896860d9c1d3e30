/*
 * Runs the warning that precedes a flight and gives derived obstacles the tools to launch from it.
 * Each enable outside the main menu resets the parts, builds the warning as a sequence and lets
 * PrepareFlight add the flight to that same sequence, so one kill ends both. Meanwhile the root is
 * kept ahead of the main camera. The sign's height links the two stages: it follows the vehicle at
 * first, then stays, and the launch reads it. Positions pass between the UI camera and the main
 * camera through screen space. A game over shrinks and removes an active obstacle.
 */
#include "world/obstacles/flying/ObstacleWarningChasePlayerView.h"

#include <algorithm>

#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/container/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "level/camera/MainCameraView.h"
#include "level/camera/UICameraView.h"
#include "vehicle/records/PlayerPositionData.h"

namespace game {
namespace {

using engine::Axis;
using engine::Ease;

// The warning's steps, in seconds.
constexpr float SlideInDuration = 1.5f;
constexpr float ChaseDuration = 3;
constexpr float PopTime = 3.5f;
constexpr float PopDuration = 0.2f;
constexpr float SettleDuration = 0.1f;
constexpr float ShakeDuration = 0.4f;
constexpr float ArrowDuration = 1.5f;
constexpr float SlideOutDuration = 1;

constexpr float PopScale = 1.6f;
constexpr float ShakeStrength = 0.2f;
constexpr engine::Tremble Shake{.Vibrato = 20, .Randomness = 360, .IsFadingOut = false};
/// The share of its distance from the vehicle's height that the sign makes up in a second.
constexpr float ChaseRate = 2;
/// The least height of the sign above the bottom of the screen.
constexpr float BottomMargin = 1;
constexpr float FlightScreenWidths = 3;
constexpr float GameOverDelay = 0.5f;

/// The point that one camera shows where another shows `point`. They differ while the main camera is zoomed out.
engine::Vec2 Carry(engine::Vec2 point, const CameraView& from, const CameraView& to) {
    return to.Camera().ScreenToWorld(from.Camera().WorldToScreen(point));
}

} // namespace

float ObstacleWarningChasePlayerView::WarningAge() const {
    return GetEngine().Clock().Time() - _warningTimestamp;
}

float ObstacleWarningChasePlayerView::LaunchHeight() const {
    return Carry(_warningContainer->Position(), *_uiCamera, *_mainCamera).y;
}

void ObstacleWarningChasePlayerView::Load(engine::Fields& fields) {
    ObstacleView::Load(fields);
    fields.Require("WarningContainer", _warningContainer);
    fields.Require("WarningBackground", _warningBackground);
    fields.Require("ArrowContainer", _arrowContainer);
}

void ObstacleWarningChasePlayerView::Construct(engine::Container& container) {
    ObstacleView::Construct(container);
    container.Inject(_uiCamera, _playerPosition);
    _subscriptions.Add<SignalCoreGameOverPrepare>(*_signalBus, [this] { OnGameOverPrepare(); });
}

void ObstacleWarningChasePlayerView::OnEnable() {
    ObstacleView::OnEnable();
    if (IsInMainMenu())
        return;
    ResetPart(*_warningContainer);
    ResetPart(*_arrowContainer);
    _warningBackground->SetLocalScale(0);
    for (engine::Transform* part : RenderersArray())
        ResetPart(*part);

    _warningTimestamp = GetEngine().Clock().Time();
    // PrepareFlight must come after the warning is in the sequence, since an appended step, such
    // as the scalpels' interval, counts from the warning's end.
    _flightSequence = Tweens().Sequence().SetId(this).Append(MakeChaseSequence());
    PrepareFlight(_flightSequence);
}

void ObstacleWarningChasePlayerView::LateUpdate() {
    // The origin is a full screen width right of the camera's centre, half a width past the edge.
    // Parts are tweened in local space, so they fly relative to the camera.
    if (_coreState->StateType == CoreStateType::Play)
        Transform().SetPosition(engine::Vec3(_mainCamera->Transform().Position().x + _screenSize.x, 0, 0));
}

void ObstacleWarningChasePlayerView::StopFlight() {
    // This ends the warning's own slide-out too, so the sign needs a new tween to leave.
    _flightSequence.Kill();
    // A hit can come while the sign is still on its way out.
    Tweens().LocalMove(*_warningContainer, Axis::X, 0, SlideOutDuration).SetId(this);
}

void ObstacleWarningChasePlayerView::PlaceAtLaunchPoint(engine::Transform& part, float raise) const {
    // The part's own x is kept, apart from the change of camera, so set it before calling.
    const engine::Vec2 point = Carry({part.Position().x, _warningContainer->Position().y}, *_uiCamera, *_mainCamera);
    part.SetPosition(engine::Vec3(point.x, point.y + raise, 0));
}

engine::Tween ObstacleWarningChasePlayerView::FlyAcross(engine::Transform& part, float duration) const {
    // Local x counts from the moving origin: with a width of 20 the target is -60, which is 40
    // left of the camera's centre and 30 past the left edge.
    return Tweens().LocalMove(part, Axis::X, -FlightScreenWidths * _screenSize.x, duration);
}

void ObstacleWarningChasePlayerView::ResetPart(engine::Transform& part) {
    part.Object().SetActive(true);
    part.SetLocalPosition(engine::Vec3(0));
    part.SetLocalScale(1);
}

engine::Tween ObstacleWarningChasePlayerView::MakeChaseSequence() {
    engine::Tweens& tweens = Tweens();
    const float halfWidth = _screenSize.x / 2;
    // Slide-in and chase start at 0, and the chase ends at 3 s; the pop runs from 3.5 to 3.7 s,
    // the arrow from 3.7 to 5.2 s and the slide-out until 6.2 s, which is WarningDuration. If a
    // step changes, that constant must follow.
    return tweens.Sequence()
        .Append(tweens.LocalMove(*_warningContainer, Axis::X, -halfWidth, SlideInDuration))
        .Join(tweens.FromTo(0.0f, 1, ChaseDuration, [this](float) { FollowVehicle(); }))
        .Insert(PopTime, tweens.Scale(*_warningBackground, PopScale, PopDuration).SetEase(Ease::Linear))
        .Append(tweens.Scale(*_warningBackground, 1.0f, SettleDuration).SetEase(Ease::Linear))
        .Join(tweens.LocalMove(*_arrowContainer, Axis::X, halfWidth, ArrowDuration).SetEase(Ease::Linear))
        .Join(tweens.ShakePosition(*_warningContainer, ShakeStrength, ShakeDuration, Shake))
        .Append(tweens.LocalMove(*_warningContainer, Axis::X, 0, SlideOutDuration));
}

void ObstacleWarningChasePlayerView::FollowVehicle() const {
    const float halfHeight = _screenSize.y / 2;
    const engine::Vec2 vehicle = Carry(_playerPosition->Position, *_mainCamera, *_uiCamera);
    const float height = std::clamp(vehicle.y, BottomMargin - halfHeight, halfHeight);
    engine::Vec3 position = _warningContainer->LocalPosition();
    // A frame of 0.02 s closes 4% of the remaining gap, so the sign lags behind the vehicle.
    position.y = glm::mix(position.y, height, ChaseRate * GetEngine().Clock().DeltaTime());
    _warningContainer->SetLocalPosition(position);
}

void ObstacleWarningChasePlayerView::OnGameOverPrepare() {
    // The subscription is made once in Construct, so an obstacle that is not in play gets the
    // signal too.
    if (!IsActive())
        return;
    const auto leave = [this] { StartScaleDownTween([this] { Despawn(); }, ScaleDownDuration); };
    Tweens().DelayedCall(GameOverDelay, leave).SetUnscaled().SetId(this);
}

} // namespace game
