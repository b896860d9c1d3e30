/*
 * Handles what obstacles have in common: being reset for a new life, shrinking away and going back
 * to their pool. Construct subscribes once, so the signals also reach obstacles that are switched
 * off; Despawn and OnLevelComplete therefore test for activity first. CheckDespawn covers the
 * cases without a signal, the menu and being left behind.
 */
#include "world/obstacles/ObstacleView.h"

#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "entities/Contexts.h"
#include "level/GameControllerSettings.h"
#include "level/camera/MainCameraView.h"
#include "road/points/RoadPointsListData.h"
#include "world/IViewPool.h"

namespace game {

void ObstacleView::Despawn() {
    if (IsActive() && _poolEntity)
        _poolEntity->DespawnView(*this);
}

void ObstacleView::StartScaleDownTween(engine::Tween::Callback onComplete, float) {
    // A shrink that is already set is kept, and the callback of the later call is dropped without
    // being run.
    if (ScaleDownTween())
        return;
    // Runs on unscaled time, so a slowed or stopped game clock does not hold it up. All parts
    // start at 0 and shrink together.
    const engine::Tween shrink = Tweens().Sequence().SetUnscaled().OnComplete(std::move(onComplete));
    for (engine::Transform* part : _renderersArray)
        shrink.Insert(0, Tweens().Scale(*part, 0.0f, ScaleDownDuration).SetEase(engine::Ease::Linear));
    SetScaleDownTween(shrink);
}

void ObstacleView::Load(engine::Fields& fields) {
    fields.Read("ObstacleSize", _obstacleSize);
    fields.Read("ImpactIgnoredCollidersList", _impactIgnoredCollidersList);
    fields.Require("RenderersArray", _renderersArray);
}

void ObstacleView::Construct(engine::Container& container) {
    View::Construct(container);
    container.Inject(_coreState, _mainCamera, _signalBus, _roadPoints);
    // Registered for disposal, since Dispose clears the subscriptions, whose callbacks hold this
    // object.
    container.Lifecycle().AddDisposable(*this);
    _screenSize = container.Resolve<Contexts>().Game().Size().Value;
    _despawnOffset =
        _screenSize.x * container.Resolve<GameControllerSettings>().FirstWorldPointLimitViewOffsetScreenFactor;

    _subscriptions.Add<SignalMenuClickRestart>(*_signalBus, [this] { Despawn(); });
    _subscriptions.Add<SignalCoreReanimate>(*_signalBus, [this] { Despawn(); });
    _subscriptions.Add<SignalCoreLevelComplete>(*_signalBus, [this] { OnLevelComplete(); });
}

void ObstacleView::OnEnable() {
    View::OnEnable();
    Transform().SetLocalScale(1);
    _isImpactDoneFlag = false;
}

void ObstacleView::OnDisable() {
    View::OnDisable();
    Tweens().Kill(this);
}

void ObstacleView::CheckDespawn() {
    // The menu is tested first, so the road points are not read there.
    if (IsInMainMenu() || IsLeftBehind())
        Despawn();
}

bool ObstacleView::IsInMainMenu() const {
    return _coreState->StateType == CoreStateType::MainMenu;
}

engine::Tweens& ObstacleView::Tweens() const {
    return GetEngine().Tweens();
}

void ObstacleView::OnLevelComplete() {
    if (!IsActive())
        return;
    // The flag comes before the shrink, so that the vehicle ignores the obstacle while it is still
    // visible.
    SetupImpactFlagDone();
    StartScaleDownViewTween([this] { Despawn(); }, ScaleDownDuration);
}

bool ObstacleView::IsLeftBehind() const {
    const float rightEdge = Transform().Position().x + _obstacleSize.x / 2;
    // The list has to hold at least one point. With the first point at x = 3 and an offset of 2.5
    // the line is at 5.5; an obstacle 2 wide at x = 4 ends at 5 and leaves.
    return rightEdge < _roadPoints->RoadPointsDatasList.front().WorldPosition.x + _despawnOffset;
}

} // namespace game
