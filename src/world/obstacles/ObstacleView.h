#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "vehicle/PlayerPartType.h"
#include "world/View.h"
#include "world/obstacles/ObstacleType.h"

namespace engine {
class Tweens;
} // namespace engine

namespace game {

class IViewPool;
class MainCameraView;
class ObstacleEntity;
struct CoreStateData;
struct RoadPointsListData;

/// Something that the vehicle should not touch. It leaves by itself when it is left behind, when the level is complete,
/// on a restart or a revive, and in the menu. Tweens that have the view as their id end when it is switched off.
class ObstacleView : public View, public engine::Disposable {
public:
    virtual game::ObstacleType ObstacleType() const = 0;
    /// It has hit or been disarmed; the vehicle ignores it.
    bool IsImpactDoneFlag() const { return _isImpactDoneFlag; }
    /// Touching one of these is never a hit.
    const std::vector<engine::Collider*>& ImpactIgnoredCollidersList() const { return _impactIgnoredCollidersList; }
    /// The first of its drawn parts.
    engine::Transform& Renderer() const { return *_renderersArray.front(); }

    /// The vehicle has hit it. Each kind answers to one of the three: lasers ask which part of the vehicle it was,
    /// the fan of scalpels which of its colliders.
    virtual void Impact() { SetupImpactFlagDone(); }
    virtual void Impact(PlayerPartType) {}
    virtual void Impact(engine::Transform& /*colliderTransform*/) {}
    virtual void SetupImpactFlagDone() { _isImpactDoneFlag = true; }
    /// Returns it to its pool, if it is active and has one.
    void Despawn();
    /// Shrinks its drawn parts, always in half a second.
    void StartScaleDownTween(engine::Tween::Callback onComplete, float duration) override;

    void SetPoolEntity(IViewPool& pool) { _poolEntity = &pool; }
    void RegisterEntity(ObstacleEntity& entity) { _entity = &entity; }

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void Update() override { CheckDespawn(); }
    void OnDisable() override;
    void Dispose() override { _subscriptions.Clear(); }

protected:
    /// Seconds in which an obstacle shrinks away.
    static constexpr float ScaleDownDuration = 0.5f;

    void CheckDespawn();
    bool IsInMainMenu() const;
    const std::vector<engine::Transform*>& RenderersArray() const { return _renderersArray; }
    engine::Tweens& Tweens() const;

    engine::Injected<CoreStateData> _coreState;
    engine::Injected<MainCameraView> _mainCamera;
    engine::Injected<engine::SignalBus> _signalBus;
    engine::Subscriptions _subscriptions;
    engine::Vec2 _obstacleSize{1};
    engine::Vec2 _screenSize{}; ///< The visible world, while the camera is not zoomed out.

private:
    void OnLevelComplete();
    bool IsLeftBehind() const;

    engine::Injected<RoadPointsListData> _roadPoints;
    IViewPool* _poolEntity = nullptr;
    ObstacleEntity* _entity = nullptr;
    std::vector<engine::Collider*> _impactIgnoredCollidersList;
    std::vector<engine::Transform*> _renderersArray;
    float _despawnOffset = 0; ///< From the road's first point to the line behind which it leaves.
    bool _isImpactDoneFlag = false;
};

} // namespace game
