#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class b2Body;

namespace engine {

class Physics;

/// Forces move a dynamic body. A kinematic one moves by its velocity or, without any, along with its transform.
ENGINE_ENUM(BodyType, Dynamic, Kinematic, Static);

/// Moves its object by physics, in the shape of the colliders on it and below it. Angles are degrees and never wrap.
/// Whatever the game does to the transform, or to one above it, the body takes over. Between steps the transform is
/// carried forward for drawing, while `Position` and `Rotation` stay those of the last step.
/// Switching the object off stops the body; everything may be set while it is off.
///
/// Data: Type, Mass, GravityScale, LinearDrag, AngularDrag, CenterOfMass, Inertia, FreezeRotation, Simulated.
class RigidBody final : public Component {
public:
    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    /// While it is not simulated, the body, its colliders and its joints are out of the world.
    bool IsSimulated() const { return _isSimulated; }
    void SetSimulated(bool isSimulated);

    float Mass() const { return _mass; }
    /// In its own axes. Unless set, it is the centre of its colliders.
    void SetCenterOfMass(Vec2 center);
    /// As of the last step.
    Vec2 WorldCenterOfMass();
    void SetGravityScale(float scale) { _gravityScale = scale; }
    /// The share of the spin that is lost in a second.
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag; }

    Vec2 Position();
    float Rotation();
    /// Jumps there, with its transform and everything below that.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    /// Travels there during the next step, pushing aside what is in the way. Its velocity is afterwards as before.
    void MovePosition(Vec2 position) { _moveTarget = position; }
    /// Where it is to travel in the next step, or else where it is: the base for a move along one axis.
    Vec2 MoveTarget() { return _moveTarget ? *_moveTarget : Position(); }

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }
    /// Takes away both velocities, and the forces and moves that wait for the next step.
    void Stop();

    /// Forces and torques act during the next step, and are lost on a body that is not simulated.
    void AddForce(Vec2 force) { _force += _isSimulated ? force : Vec2(0); }
    void AddTorque(float torque) { _torque += _isSimulated ? torque : 0; }
    void AddImpulse(Vec2 impulse);
    void AddTorqueImpulse(float impulse);

    /// Whether, after the last step, a solid collider of this dynamic body touched a solid one on these layers.
    bool IsTouchingLayers(LayerMask layers) const { return (_touchedLayers.Bits & layers.Bits) != 0; }

    void Load(Fields& fields) override;
    void OnEnable() override { RefreshPresence(); }
    void OnDisable() override;

private:
    friend class Collider;
    friend class ContactTracker;
    friend class Joint;
    friend class LiftGuard;
    friend class Physics;

    void RefreshPresence();
    void Enter();
    void Leave();
    void TakeOverTransform();
    void NoteTransform();
    void UpdateMass();
    void BeforeSolver();
    void AfterSolver();
    void Show(float secondsAhead);

    BodyType _type = BodyType::Dynamic;
    bool _isSimulated = true;
    bool _isRotationFrozen = false;
    float _mass = 1;
    std::optional<float> _inertia;
    std::optional<Vec2> _centerOfMass;
    float _gravityScale = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;

    Vec2 _velocity{0};
    float _angularVelocity = 0;
    Vec2 _force{0};
    float _torque = 0;
    std::optional<Vec2> _moveTarget;
    LayerMask _touchedLayers;

    b2Body* _native = nullptr; ///< Only while it is in the world.
    bool _isMassStale = true;
    bool _drivesTransform = false; ///< It moved by itself in the last step.
    Vec2 _shownPosition{0};        ///< The transform as it was last seen, to tell what the game has changed.
    float _shownAngle = 0;
    std::uint32_t _shownRevision = 0;
};

} // namespace engine
