/*
 * Runs a pooled disease from its idle motion to its return to the pool. While play is on and it
 * has not been hit, each physics step limits its tilt and passes the player's position to the
 * motion. A hit kills that motion and leaves the body to gravity and an impulse. The ways out of
 * the run end in Despawn, which needs the pool from SetPoolEntity. Since views are reused,
 * OnEnable undoes what hits and vanishing have changed.
 */
#include "world/diseases/DiseaseView.h"

#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/container/Container.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/tween/Tweens.h"
#include "level/GameControllerSettings.h"
#include "level/camera/CameraFraming.h"
#include "vehicle/records/PlayerPositionData.h"
#include "world/diseases/DiseaseGenericHelperView.h"

namespace game {
namespace {

// Reaches from the body's position to its side, so that the distance checks wait until the whole
// width has passed.
constexpr float HalfDiseaseWidth = 3;
constexpr float HitGravityScale = 2;
constexpr float HitScale = 0.5f;

// Seconds.
constexpr float ACTION_EFFECT_DELAY = 0.3f;
constexpr float ShrinkDuration = 3;
constexpr float VanishDuration = 0.5f;

} // namespace

void DiseaseView::Load(engine::Fields& fields) {
    fields.Require("TransformBody", _bodyRB);
    fields.Read("LimitRotation", _limitRotation);
    fields.Read("Behaviour", _behaviour);
    _bodyCollider = &_bodyRB->Object().RequireComponent<engine::Collider>();
    _genericHelperView = &Object().RequireComponent<DiseaseGenericHelperView>();
}

void DiseaseView::Construct(engine::Container& container) {
    container.Inject(_coreStateData, _framing, _settings, _impactPool, _playerPositionData, _actionPool, _tweens,
                     _clock);
    container.Resolve<engine::Log>().Info("DiseaseView->Construct. type: {}", Type());
    Subscribe(container.Resolve<engine::SignalBus>());
    // Built after the injection, because it takes the framing's screen size and the tweens.
    _motion.emplace(_behaviour, *_bodyRB, _framing->ScreenSize(), *_tweens, container.Resolve<engine::Random>(),
                    DiseaseMotion::Callbacks{[this] { SpawnActionEffect(); }, [this] { OnRunComplete(); }});
}

void DiseaseView::Subscribe(engine::SignalBus& signalBus) {
    _subscriptions.Add<SignalCoreGameOverPrepare>(signalBus, [this] { Vanish(); });
    _subscriptions.Add<SignalCoreLevelComplete>(signalBus, [this] {
        // Set before Vanish, which returns early for an inactive view. OnEnable clears it again
        // for the next use.
        _isImpactDone = true;
        Vanish();
    });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, [this] { Despawn(); });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { Despawn(); });
}

void DiseaseView::OnEnable() {
    View::OnEnable();
    _impactsCount = 0;
    _isImpactDone = false;
    Transform().SetLocalScale(1);
    _bodyRB->Transform().SetLocalScale(1);
    _bodyRB->Transform().SetLocalPosition(engine::Vec3(0));
    _bodyRB->Transform().SetLocalAngle(0);
    _bodyRB->Stop();
    // Without gravity it floats; a hit turns gravity on.
    _bodyRB->SetGravityScale(0);
    _bodyCollider->SetTrigger(false);
    _genericHelperView->ShowIdle();
    _motion->InitIdleSequence();
}

void DiseaseView::FixedUpdate() {
    // Tested before the state and the hit count, so that a disease that was knocked away, or is
    // left over in the main menu, still returns to the pool.
    if (HasLeftTheRun())
        return Despawn();
    if (_coreStateData->StateType != CoreStateType::Play || _impactsCount > 0)
        return;
    LimitTilt();
    _motion->ReactTo(_playerPositionData->Position);
}

void DiseaseView::OnDisable() {
    View::OnDisable();
    _motion->Kill();
    _shrinkTween.Kill();
}

// Takes over the body from the motion. Nothing here despawns the view: after a hit the body falls
// until HasLeftTheRun finds it out of bounds, or a signal removes it.
void DiseaseView::Impact(engine::Vec2 collisionPoint) {
    _lastContactTimestamp = _clock->Time();
    _motion->Kill();
    _impactPool->Spawn({_bodyRB->Position(), 0});
    // Cleared before the impulse, so that the knock depends on the contact point and the force,
    // not on how the body was moving.
    _bodyRB->SetVelocity({0, 0});
    _bodyRB->SetGravityScale(HitGravityScale);
    // The count still excludes this hit: 0 gives a scale of 0.5, and 1 or more gives 0.
    const engine::Vec3 scale(_impactsCount == 0 ? HitScale : 0);
    _shrinkTween.Replace(_tweens->Scale(_bodyRB->Transform(), scale, ShrinkDuration)).SetEase(engine::Ease::Linear);
    _bodyRB->AddImpulse(engine::Normalized(_bodyRB->Position() - collisionPoint) * _settings->DiseaseImpactForce);

    // The first hit returns here with the collider still solid, so a second one can follow.
    if (++_impactsCount == 1)
        return _genericHelperView->ShowImpact();
    _bodyCollider->SetTrigger(true);
    _isImpactDone = true;
}

// True in the main menu, or when the body is too low or too far left. With a screen 10 high and a
// left limit of 0, that means y below -20 or x below -3.
bool DiseaseView::HasLeftTheRun() {
    const engine::Vec2 position = _bodyRB->Position();
    return _coreStateData->StateType == CoreStateType::MainMenu || position.y < -2 * _framing->ScreenSize().y ||
           position.x + HalfDiseaseWidth < _framing->LeftLimitX();
}

void DiseaseView::LimitTilt() {
    // A signed difference from upright, so that a rotation of 300 degrees counts as -60 and is
    // brought to -50 under the default limits.
    const float tilt = engine::DeltaAngle(0, _bodyRB->Rotation());
    if (tilt < _limitRotation.x || tilt > _limitRotation.y)
        _bodyRB->SetRotation(std::clamp(tilt, _limitRotation.x, _limitRotation.y));
}

void DiseaseView::OnRunComplete() {
    // Gone once it is more than a screen ahead of the player. With the player at 10 and a screen
    // 20 wide, a body beyond 33 despawns; a nearer one idles again.
    if (_playerPositionData->Position.x + _framing->ScreenSize().x < _bodyRB->Position().x - HalfDiseaseWidth)
        Despawn();
    else
        _motion->InitIdleSequence();
}

void DiseaseView::SpawnActionEffect() {
    // Lets through one effect per 0.3 seconds, however often the motion calls.
    if (_nextActionEffectTimestamp > _clock->Time())
        return;
    _nextActionEffectTimestamp = _clock->Time() + ACTION_EFFECT_DELAY;
    _actionPool->SpawnOn(_bodyRB->Object());
}

void DiseaseView::Vanish() {
    if (!IsActive())
        return;
    // With the view where the body is, it shrinks about the body.
    Transform().SetPosition(_bodyRB->Position());
    // Moving the view has carried the body along, so this brings the body back to where it was.
    _bodyRB->Transform().SetLocalPosition(engine::Vec3(0));
    _motion->Kill();
    _bodyCollider->SetTrigger(true);
    StartScaleDownTween([this] { Despawn(); }, VanishDuration);
}

// Action effects that still ride on it are switched off with it, and so go back to their own pool.
void DiseaseView::Despawn() {
    // The subscriptions last from Construct on, so signals also reach views that are already in
    // the pool. Those must not be handed back again.
    if (IsActive())
        _pool->DespawnView(*this);
}

} // namespace game
