#pragma once

#include <span>

#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "entities/PlayerContext.h"
#include "progress/vehicles/VehicleType.h"
#include "vehicle/BodyGroup.h"
#include "vehicle/FlightTracker.h"
#include "vehicle/highlights/VehicleHighlights.h"
#include "world/View.h"

namespace engine {
class ParticleSystem;
class Splatter;
class SteadyForce;
} // namespace engine

namespace game {

class GameCountersData;
class ImpactReporter;
class RoadKick;
class VehiclePatientView;
struct CoreStateData;
struct PlayerPositionData;
struct PlayerStateData;
struct PlayerVelocityData;

/// One vehicle of the garage: its bodies, what they touch, and its flights. `VehicleBuilder` builds the one that a run
/// needs and disposes of it when another is chosen; `PlayerController` shows it.
class VehicleView : public View,
                    public engine::Disposable,
                    public IPlayerPositionListener,
                    public IRotationListener,
                    public ISimulateRigidbodyListener,
                    public ISimulateRigidbodyRemovedListener {
public:
    game::VehicleType VehicleType() const { return _vehicleType; }
    /// Width and height of the whole vehicle.
    engine::Vec2 Size() const { return _size; }
    /// The main body, whose origin is the middle of the vehicle. Every other part hangs below it in the scene.
    engine::RigidBody& BodyRB() const { return *_bodyRB; }
    /// In the last physics step of `Play`.
    bool IsPlayerCollideRoad() const { return _isPlayerCollideRoad; }

    /// Shows it there, upright and at rest.
    void Activate(engine::Vec3 position);
    /// Leaves a splash at each of these points of the world.
    void SpawnBlood(std::span<const engine::Vec3> positions);

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Dispose() override;
    /// To be called in `Play` only.
    void FixedUpdate() override;

    void OnRendererCollisionEnter(ViewCollisionDetect&, const engine::Collision& collision, View& other) override;
    void OnRendererTriggerEnter(ViewTriggerDetect&, engine::Collider& otherCollider, View& other) override;
    void OnRendererTriggerExit(ViewTriggerDetect&, engine::Collider& otherCollider, View& other) override;

    void OnPosition(PlayerEntity& entity, engine::Vec3 value) final;
    void OnRotation(PlayerEntity& entity, float value) final;
    void OnSimulateRigidbody(PlayerEntity& entity) final;
    void OnSimulateRigidbodyRemoved(PlayerEntity& entity) final;

protected:
    virtual bool IsAnyOtherColliderTouchRoad() const { return _otherBodies.IsAnyTouching(_roadLayer); }
    virtual void SetSimulated(bool isSimulated);
    virtual void Reset(bool isResetRotation);
    virtual void SetFlasherActive(bool /*isActive*/) {}

    bool IsPlaying() const;
    engine::LayerMask RoadLayer() const { return _roadLayer; }
    /// Acts while the vehicle is on the road.
    engine::SteadyForce& SteadyForce() const { return *_steadyForce; }
    engine::SignalBus& SignalBus() const { return *_signalBus; }
    PlayerStateData& StateData() const { return *_playerStateData; }

private:
    /// The handler runs only for the vehicle that is shown.
    template <class Signal, class Handler>
    void SubscribeWhileActive(Handler handler);
    void Subscribe();
    void Initialize(PlayerEntity& playerEntity);
    void TrackFlight();
    void FullReset(bool isResetRotation);
    void SetObjectActive(bool isActive);
    void SetPatientActive(bool isActive);

    game::VehicleType _vehicleType{};
    engine::Vec2 _size{0};
    engine::RigidBody* _bodyRB = nullptr;
    std::vector<engine::RigidBody*> _otherRBArray;
    engine::Transform* _centerOfMassTransform = nullptr;
    engine::ParticleSystem* _patientDeathSoulParticles = nullptr;
    engine::Splatter* _splatter = nullptr;
    engine::SteadyForce* _steadyForce = nullptr;
    RoadKick* _kick = nullptr;
    engine::Collider* _bodyCollider = nullptr;
    VehiclePatientView* _patientView = nullptr; ///< Null when the patient rides out of sight.
    BodyGroup _otherBodies;
    VehicleHighlights _highlights;
    FlightTracker _flight;
    engine::LayerMask _roadLayer;
    bool _isPlayerCollideRoad = false;

    PlayerEntity* _playerEntity = nullptr;
    engine::Injected<engine::SignalBus> _signalBus;
    engine::Injected<ImpactReporter> _impactReporter;
    engine::Injected<CoreStateData> _coreStateData;
    engine::Injected<PlayerStateData> _playerStateData;
    engine::Injected<PlayerPositionData> _positionData;
    engine::Injected<PlayerVelocityData> _velocityData;
    engine::Injected<GameCountersData> _countersData;
    engine::Subscriptions _subscriptions;
};

} // namespace game
