/*
 * Binds the vehicle's physics bodies to the game: signals and entity listeners switch its physics,
 * patient and highlights, while its physics steps write contact, position and velocity into shared
 * records. From the road contact and rotation it derives take-offs, landings and spins, which it
 * publishes. `Construct` injects, subscribes and initializes once; `Activate` then brings the
 * hidden vehicle into a run, and the end of the run resets and hides it again. Contacts go on to
 * the impact reporter.
 */
#include "vehicle/VehicleView.h"

#include "core/signals/ContactSignals.h"
#include "core/signals/FlasherSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/Utils.h"
#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SteadyForce.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/effects/Splatter.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "level/GameCountersData.h"
#include "vehicle/ImpactReporter.h"
#include "vehicle/RoadKick.h"
#include "vehicle/VehiclePatientView.h"
#include "vehicle/records/PlayerPositionData.h"
#include "vehicle/records/PlayerVelocityData.h"
#include "vehicle/status/PlayerStateData.h"
#include "world/obstacles/ObstacleView.h"

namespace game {
namespace {

/// How far a splash lands from where the drop hit, towards the middle of the vehicle.
constexpr float BloodInset = 0.1f;
constexpr float BloodSeconds = 2;

} // namespace

void VehicleView::Load(engine::Fields& fields) {
    fields.Require("VehicleType", _vehicleType);
    fields.Require("Size", _size);
    fields.Require("BodyRB", _bodyRB);
    // Optional, unlike the fields around it: a vehicle may consist of its main body alone.
    fields.Read("OtherRBArray", _otherRBArray);
    fields.Require("CenterOfMassTransform", _centerOfMassTransform);
    fields.Require("PatientDeathSoulParticles", _patientDeathSoulParticles);
    fields.Require("BodyCollider", _bodyCollider);
    fields.Require("Splatter", _splatter);
}

void VehicleView::Construct(engine::Container& container) {
    View::Construct(container);
    GetEngine().Log().Info("PlayerView->Construct.");
    // The injection has to precede `Subscribe`, which dereferences the signal bus.
    container.Inject(_signalBus, _impactReporter, _coreStateData, _playerStateData, _positionData, _velocityData,
                     _countersData);
    Subscribe();
    Initialize(container.Resolve<PlayerEntity>());
}

// Activity is asked when the signal arrives and not when subscribing, so a hidden vehicle keeps
// its subscriptions and simply passes the signals over.
template <class Signal, class Handler>
void VehicleView::SubscribeWhileActive(Handler handler) {
    _subscriptions.Add<Signal>(*_signalBus, [this, handler](const Signal& signal) {
        if (IsActive())
            handler(signal);
    });
}

void VehicleView::Subscribe() {
    using enum VehicleHelperComponentType;
    SubscribeWhileActive<SignalCoreGameOver>([this](auto&) {
        FullReset(true);
        SetObjectActive(false);
    });
    SubscribeWhileActive<SignalCoreGameOverPrepare>([this](auto&) { _patientDeathSoulParticles->Play(); });
    SubscribeWhileActive<SignalGamePlayerFlasherActivate>([this](auto&) { SetFlasherActive(true); });
    SubscribeWhileActive<SignalGamePlayerFlasherCrash>([this](auto&) { SetFlasherActive(false); });
    SubscribeWhileActive<SignalGamePlayerFlasherTimeFinish>([this](auto&) { SetFlasherActive(false); });
    // Puts back the physics that the start of a level took away below.
    SubscribeWhileActive<SignalMenuPatientTabletDeactivate>([this](auto&) { SetSimulated(true); });
    // A level starts with the vehicle held still, until the tablet is closed. The patient is
    // hidden in all game types and appears when the station goes out of sight.
    SubscribeWhileActive<SignalCoreGameStart>([this](const SignalCoreGameStart& signal) {
        SetPatientActive(false);
        if (signal.GameType == GameType::Level)
            SetSimulated(false);
    });
    SubscribeWhileActive<SignalGamePlayerAir>([this](auto&) { _highlights.SetActive(SpawnTabletsHighlight, true); });
    SubscribeWhileActive<SignalGamePlayerImpactObstacle>([this](const SignalGamePlayerImpactObstacle& signal) {
        // Hits on the flasher show no damage, nor does an obstacle of type `Enema`.
        if (signal.PlayerPartType == PlayerPartType::Body && signal.ObstacleView->ObstacleType() != ObstacleType::Enema)
            _highlights.SetActive(TakeDamageHighlight, true);
    });
    SubscribeWhileActive<SignalGameHpStationInvisible>([this](auto&) { SetPatientActive(true); });
    // Physics stops before the reset, and the rotation is kept, so the vehicle does not snap
    // upright in view.
    SubscribeWhileActive<SignalCoreLevelComplete>([this](auto&) {
        SetSimulated(false);
        FullReset(false);
    });
}

// The entity holds this view as a listener, so it must be taken off all four lists before the view
// is destroyed.
void VehicleView::Dispose() {
    _subscriptions.Clear();
    _playerEntity->RemovePlayerPositionListener(*this, false);
    _playerEntity->RemoveSimulateRigidbodyListener(*this, false);
    _playerEntity->RemoveSimulateRigidbodyRemovedListener(*this, false);
    _playerEntity->RemoveRotationListener(*this, false);
}

void VehicleView::Initialize(PlayerEntity& playerEntity) {
    _playerEntity = &playerEntity;
    _steadyForce = &_bodyRB->Object().RequireComponent<engine::SteadyForce>();
    _kick = &_bodyRB->Object().RequireComponent<RoadKick>();
    playerEntity.AddPlayerPositionListener(*this);
    playerEntity.AddSimulateRigidbodyListener(*this);
    playerEntity.AddSimulateRigidbodyRemovedListener(*this);
    playerEntity.AddRotationListener(*this);
    _roadLayer = GetEngine().Layers().MaskOf(Utils::RoadLayerName);
    _patientView = Object().GetComponentInChildren<VehiclePatientView>();
    // The highlights are collected before `DisableAll`, which otherwise would have none to switch
    // off.
    _highlights.Collect(Object());
    SetObjectActive(false);
    _highlights.DisableAll();
    // The body takes its centre of mass in its own space, so the marker's world position is
    // converted first.
    _bodyRB->SetCenterOfMass(_bodyRB->Transform().InverseTransformPoint(_centerOfMassTransform->Position()));
    _otherBodies.Add(_otherRBArray);
    // The patient's bones join the other bodies, so that physics switches and resets reach them as
    // well.
    if (_patientView)
        _otherBodies.Add(_patientView->Object().GetComponentsInChildren<engine::RigidBody>());
}

// A completed level takes the hidden vehicles off physics as well, and nothing else would put them back.
void VehicleView::Activate(engine::Vec3 position) {
    // Placed before `FullReset`, so that its transform sync covers the new position too.
    _bodyRB->SetPosition(position);
    FullReset(true);
    SetSimulated(true);
    SetObjectActive(true);
}

void VehicleView::SpawnBlood(std::span<const engine::Vec3> positions) {
    const engine::Vec3 center = _bodyRB->Transform().Position();
    for (const engine::Vec3 position : positions) {
        const engine::Vec2 direction = engine::Normalized(engine::Vec2(center - position));
        // With the body at (0, 0), a drop at (2, 0) has the direction (-1, 0) and lands at (1.9,
        // 0). The depth is the body's, whatever the caller passed.
        const engine::Vec3 splash(engine::Vec2(position) + direction * BloodInset, center.z);
        GetEngine().Log().Info("SpawnBlood. position: {}", position);
        _splatter->Spawn(splash, direction);
        GetEngine().Log().Info("SpawnBlood. position: {}", splash);
    }
    _splatter->Clear(BloodSeconds);
}

void VehicleView::FixedUpdate() {
    _isPlayerCollideRoad = _bodyRB->IsTouchingLayers(_roadLayer) || IsAnyOtherColliderTouchRoad();
    // The shared records are filled before `TrackFlight` publishes anything, so that handlers of
    // its signals read this step's values and not the last one's.
    _playerStateData->IsAnyCollideRoad = _isPlayerCollideRoad;
    _positionData->Position = _bodyRB->Position();
    _velocityData->Velocity = _bodyRB->Velocity();
    // The steady force works only with road contact, so it does not push the vehicle in flight.
    _steadyForce->SetEnabled(_isPlayerCollideRoad);
    TrackFlight();
}

void VehicleView::TrackFlight() {
    // Off the screen the flight is dropped rather than stepped, so no spin or change of air is
    // published there.
    if (_coreStateData->IsCarLeftScreen)
        return _flight.LoseContact();
    const FlightEvent event = _flight.Step(_isPlayerCollideRoad, _bodyRB->Rotation());
    if (event == FlightEvent::Spin) {
        _highlights.SetActive(VehicleHelperComponentType::SpawnTabletsHighlight, true);
        // The signal carries the count with this spin included: 3 when 2 were counted before. The
        // counter itself is not changed here.
        _signalBus->Publish(SignalGamePlayerSpin{.SpinsCount = _countersData->CurrentSpinsCount + 1});
    } else if (event != FlightEvent::None) {
        // Only take-off and landing are left at this point, so anything but `TakeOff` means that
        // the vehicle is down.
        _signalBus->Publish(SignalGamePlayerAirChange{.IsAir = event == FlightEvent::TakeOff});
    }
}

void VehicleView::OnRendererCollisionEnter(ViewCollisionDetect&, const engine::Collision& collision, View& other) {
    _impactReporter->ReportBodyCollision(collision, other);
}

void VehicleView::OnRendererTriggerEnter(ViewTriggerDetect&, engine::Collider& otherCollider, View& other) {
    if (!_impactReporter->IsListening())
        return;
    const engine::Rect bounds = _bodyCollider->Bounds();
    // The point of the body's bounds nearest to the item: for bounds from (0, 0) to (3, 2), an
    // item at (5, 1) is reported at (3, 1), and one inside them where it is.
    const auto itemPoint = glm::clamp(engine::Vec2(otherCollider.Transform().Position()), bounds.Min(), bounds.Max());
    _impactReporter->ReportTrigger(otherCollider, other, PlayerPartType::Body, itemPoint);
    // Called for whatever was touched, since the reporter itself passes over views that are no
    // booster area.
    _impactReporter->ReportBoosterEnter(other);
}

void VehicleView::OnRendererTriggerExit(ViewTriggerDetect&, engine::Collider&, View& other) {
    // Narrower than the check on entering, which also lets contacts through while a game over is
    // being prepared.
    if (IsPlaying())
        _impactReporter->ReportBoosterExit(other);
}

void VehicleView::OnPosition(PlayerEntity&, engine::Vec3 value) {
    // The views of hidden vehicles may listen to the same entity, so only the active one follows
    // it.
    if (IsActive())
        _bodyRB->SetPosition(value);
}

void VehicleView::OnRotation(PlayerEntity&, float value) {
    if (IsActive())
        _bodyRB->SetRotation(value);
}

void VehicleView::OnSimulateRigidbody(PlayerEntity& entity) {
    if (IsActive())
        SetSimulated(entity.IsSimulateRigidbody());
}

void VehicleView::OnSimulateRigidbodyRemoved(PlayerEntity& entity) {
    // Without a check for activity, a hidden vehicle takes over the flag too; `Activate` switches
    // physics on again regardless.
    SetSimulated(entity.IsSimulateRigidbody());
}

// The body and its other parts switch together, or moving parts would pull at a body that stands
// still.
void VehicleView::SetSimulated(bool isSimulated) {
    _bodyRB->SetSimulated(isSimulated);
    _otherBodies.SetSimulated(isSimulated);
}

void VehicleView::Reset(bool isResetRotation) {
    _bodyRB->Stop();
    // The kick and the flight are cleared along with the motion; otherwise a rise or a
    // half-finished spin from before the reset would carry over into the next run.
    _kick->Forget();
    _flight.LoseContact();
    if (isResetRotation)
        _bodyRB->SetRotation(0);
    _otherBodies.Restore();
    _patientDeathSoulParticles->StopAndClear();
    _highlights.DisableAll();
}

void VehicleView::FullReset(bool isResetRotation) {
    Reset(isResetRotation);
    // Brings the physics in line with the transforms just changed, without waiting for the next
    // step.
    GetEngine().Physics().SyncTransforms();
}

bool VehicleView::IsPlaying() const {
    return _coreStateData->StateType == CoreStateType::Play;
}

void VehicleView::SetObjectActive(bool isActive) {
    GetEngine().Log().Info("PlayerView->SetPlayerActive. isActive: {}", isActive);
    Object().SetActive(isActive);
}

void VehicleView::SetPatientActive(bool isActive) {
    // Some vehicles have no patient, and for them this does nothing.
    if (_patientView)
        _patientView->SetActive(isActive);
}

} // namespace game
