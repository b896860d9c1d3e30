#pragma once

#include "engine/container/Injected.h"
#include "engine/signals/Subscriptions.h"
#include "world/View.h"
#include "world/diseases/DiseaseActionEffectView.h"
#include "world/diseases/DiseaseImpactEffectView.h"
#include "world/diseases/DiseaseMotion.h"
#include "world/diseases/IDiseaseView.h"

namespace engine {
class Clock;
} // namespace engine

namespace game {

class CameraFraming;
class DiseaseEntity;
class DiseaseGenericHelperView;
struct CoreStateData;
struct GameControllerSettings;
struct PlayerPositionData;

/// A pathogen that floats over the road. The first hit eradicates it, knocks it away and shrinks it to half its size;
/// a second one shrinks it to nothing.
class DiseaseView : public View, public IDiseaseView {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

    void SetPoolEntity(IViewPool& pool) { _pool = &pool; }
    void RegisterEntity(DiseaseEntity&) {}

    void Impact(engine::Vec2 collisionPoint);
    /// The vehicle no longer hits it.
    bool IsImpactDone() const { return _isImpactDone; }
    /// It has not been hit yet.
    bool IsFirstImpactFlag() const { return _impactsCount == 0; }
    /// The game time of the last hit.
    float LastContactTimestamp() const { return _lastContactTimestamp; }
    engine::RigidBody& BodyRB() const { return *_bodyRB; }

private:
    void Subscribe(engine::SignalBus& signalBus);
    bool HasLeftTheRun();
    void LimitTilt();
    void OnRunComplete();
    void SpawnActionEffect();
    void Vanish();
    void Despawn();

    engine::RigidBody* _bodyRB = nullptr;
    engine::Collider* _bodyCollider = nullptr;
    DiseaseGenericHelperView* _genericHelperView = nullptr;
    engine::Vec2 _limitRotation{-50, 50}; ///< Degrees of tilt, until it is hit.
    DiseaseBehaviour _behaviour;
    std::optional<DiseaseMotion> _motion;

    engine::Injected<CoreStateData> _coreStateData;
    engine::Injected<CameraFraming> _framing;
    engine::Injected<GameControllerSettings> _settings;
    engine::Injected<DiseaseImpactEffectView::Pool> _impactPool;
    engine::Injected<PlayerPositionData> _playerPositionData;
    engine::Injected<DiseaseActionEffectView::Pool> _actionPool;
    engine::Injected<engine::Tweens> _tweens;
    engine::Injected<engine::Clock> _clock;
    IViewPool* _pool = nullptr;
    engine::Subscriptions _subscriptions;

    engine::Tween _shrinkTween;
    int _impactsCount = 0;
    bool _isImpactDone = false;
    float _lastContactTimestamp = 0;
    float _nextActionEffectTimestamp = 0;
};

} // namespace game
