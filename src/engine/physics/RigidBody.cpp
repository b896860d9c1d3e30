/*
 * Keeps a body's velocity, forces and settings on the engine's side and mirrors them into a Box2D
 * body that exists only while the component is active and simulated. Each step pushes the state in
 * before the solver and reads the velocities back after it. Positions live in the Box2D body, and
 * the transform shows them, possibly carried ahead. The transform's last seen position, angle and
 * revision tell the game's changes from the body's own writes.
 */
#include "engine/physics/RigidBody.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/shapes/ShapeSet.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Inertia per unit of mass for a body without any shape.
constexpr float ShapelessSpread = 0.1f;

b2BodyType NativeTypeOf(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

} // namespace

void RigidBody::Load(Fields& fields) {
    fields.Read("Type", _type);
    fields.Read("Mass", _mass);
    fields.Read("GravityScale", _gravityScale);
    fields.Read("LinearDrag", _linearDrag);
    fields.Read("AngularDrag", _angularDrag);
    fields.Read("CenterOfMass", _centerOfMass);
    fields.Read("Inertia", _inertia);
    fields.Read("FreezeRotation", _isRotationFrozen);
    fields.Read("Simulated", _isSimulated);
    if (_mass <= 0 || _inertia.value_or(1) <= 0)
        fields.Node().Fail("mass and inertia must be positive");
}

void RigidBody::OnDisable() {
    RefreshPresence();
    Stop();
}

void RigidBody::SetType(BodyType type) {
    // The new type is stored even outside the world, where the next entry picks it up. Inside, the
    // body is built anew, and its velocities survive because they are kept in the fields.
    if (std::exchange(_type, type) == type || !_native)
        return;
    Leave();
    Enter();
}

void RigidBody::SetSimulated(bool isSimulated) {
    _isSimulated = isSimulated;
    RefreshPresence();
}

void RigidBody::SetCenterOfMass(Vec2 center) {
    _centerOfMass = center;
    _isMassStale = true;
}

Vec2 RigidBody::WorldCenterOfMass() {
    TakeOverTransform();
    return _native ? FromNative(_native->GetWorldCenter()) : Position();
}

Vec2 RigidBody::Position() {
    TakeOverTransform();
    return _native ? FromNative(_native->GetPosition()) : Vec2(Transform().Position());
}

float RigidBody::Rotation() {
    TakeOverTransform();
    return _native ? _native->GetAngle() * RadiansToDegrees : Transform().Angle();
}

void RigidBody::SetPosition(Vec2 position) {
    Transform().SetPosition(position);
    TakeOverTransform();
    // Needed although the transform was just taken over: a body solved at 1.0 but shown at 1.1 and
    // set to 1.1 looks unchanged there, and would stay at 1.0.
    if (_native)
        _native->SetTransform(ToNative(position), _native->GetAngle());
}

void RigidBody::SetRotation(float degrees) {
    Transform().SetAngle(degrees);
    TakeOverTransform();
    if (_native)
        _native->SetTransform(_native->GetPosition(), degrees * DegreesToRadians);
}

void RigidBody::Stop() {
    _velocity = _force = Vec2(0);
    _angularVelocity = _torque = 0;
    _moveTarget.reset();
    if (_native) {
        _native->SetLinearVelocity(b2Vec2_zero);
        _native->SetAngularVelocity(0);
    }
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (_type == BodyType::Dynamic)
        _velocity += impulse / _mass;
}

void RigidBody::AddTorqueImpulse(float impulse) {
    // Spread over one step as a torque, so that the solver divides it by the inertia, which only
    // it knows for certain.
    AddTorque(impulse / Clock::FixedDeltaTime);
}

void RigidBody::RefreshPresence() {
    const bool belongsInWorld = _isSimulated && IsActiveAndEnabled();
    // Acts only on a mismatch, so repeated calls neither create a second body nor destroy a
    // missing one.
    if (belongsInWorld != (_native != nullptr))
        belongsInWorld ? Enter() : Leave();
}

void RigidBody::Enter() {
    b2BodyDef definition;
    definition.type = NativeTypeOf(_type);
    definition.position = ToNative(Vec2(Transform().Position()));
    definition.angle = Transform().Angle() * DegreesToRadians;
    definition.fixedRotation = _isRotationFrozen;
    Physics& physics = GetEngine().Physics();
    _native = physics.Native().CreateBody(&definition);
    _isMassStale = true;
    _drivesTransform = _type == BodyType::Dynamic;
    // The body starts out from this transform, so it must not count as a change by the game.
    NoteTransform();
    physics.Add(*this);
}

void RigidBody::Leave() {
    Physics& physics = GetEngine().Physics();
    // Has to come before the native body is destroyed, because joints are matched by that pointer.
    physics.Remove(*this);
    physics.Native().DestroyBody(std::exchange(_native, nullptr));
    _touchedLayers = {};
}

void RigidBody::TakeOverTransform() {
    if (!_native || Transform().Revision() == _shownRevision)
        return;
    const Vec2 position = _shownPosition;
    const float angle = _shownAngle;
    NoteTransform();
    // Position and angle are compared apart, as the transform may be shown ahead. If the body was
    // solved at 5, is shown at 5.1 and the game only turns it, it takes the new angle and stays at
    // 5.
    if (position != _shownPosition || angle != _shownAngle) {
        _native->SetTransform(position == _shownPosition ? _native->GetPosition() : ToNative(_shownPosition),
                              angle == _shownAngle ? _native->GetAngle() : _shownAngle * DegreesToRadians);
    }
}

void RigidBody::NoteTransform() {
    _shownPosition = Transform().Position();
    _shownAngle = Transform().Angle();
    _shownRevision = Transform().Revision();
}

void RigidBody::UpdateMass() {
    if (_type != BodyType::Dynamic || !_isMassStale)
        return;
    ShapeSet::Area area;
    for (const Collider* collider : GetEngine().Physics().Colliders()) {
        if (collider->Body() == this)
            collider->_shapes->AddAreaTo(area);
    }
    const bool hasShape = area.Size > 0;
    const Vec2 centroid = hasShape ? area.FirstMoment / area.Size : Vec2(0);
    // Moves the second moment from the origin to the centroid: with area 2, second moment 20 and
    // centroid (3, 0), that is 20 / 2 - 9 = 1 per unit of mass.
    const float spread = hasShape ? area.SecondMoment / area.Size - glm::dot(centroid, centroid) : ShapelessSpread;
    const Vec2 center = _centerOfMass.value_or(centroid);
    // The floor keeps the inertia above zero for very thin shapes; the solver requires that once
    // it has taken the offset of the centre off again.
    const float inertia = std::max(_inertia.value_or(_mass * spread), _mass * b2_linearSlop * b2_linearSlop * 4);
    // The solver wants the inertia about the origin.
    const b2MassData mass{_mass, ToNative(center), inertia + _mass * glm::dot(center, center)};
    _native->SetMassData(&mass);
    _isMassStale = false;
}

void RigidBody::BeforeSolver() {
    constexpr float stepsPerSecond = 1 / Clock::FixedDeltaTime;
    // A move becomes the velocity that covers the distance in one step: if a step took 0.02 s, 0.1
    // units would need 5 units a second. Gravity and drag are off below, so that they do not bend
    // it.
    const Vec2 velocity = _moveTarget ? (*_moveTarget - Position()) * stepsPerSecond : _velocity;
    _native->SetLinearVelocity(ToNative(velocity));
    _native->SetAngularVelocity(_angularVelocity * DegreesToRadians);
    _native->SetGravityScale(_moveTarget ? 0 : _gravityScale);
    _native->SetLinearDamping(_moveTarget ? 0 : _linearDrag);
    _native->SetAngularDamping(_angularDrag);
    // Forces are cleared as they are handed over, so each acts for a single step.
    _native->ApplyForceToCenter(ToNative(std::exchange(_force, Vec2(0))), true);
    _native->ApplyTorque(std::exchange(_torque, 0), true);
    // A kinematic body at rest leaves its transform alone, and can be carried along by a parent or
    // the game.
    _drivesTransform = _type == BodyType::Dynamic || velocity != Vec2(0) || _angularVelocity != 0;
}

void RigidBody::AfterSolver() {
    // The velocity of a move was only a means of getting there, so the body keeps the one it had
    // before.
    if (!std::exchange(_moveTarget, std::nullopt))
        _velocity = FromNative(_native->GetLinearVelocity());
    _angularVelocity = _native->GetAngularVelocity() * RadiansToDegrees;
}

void RigidBody::Show(float secondsAhead) {
    if (!_drivesTransform)
        return;
    // The solver's linear velocity is that of the centre of mass, while the transform follows the
    // body's origin, which also swings round with the spin.
    const b2Vec2 velocity = _native->GetLinearVelocityFromLocalPoint(b2Vec2_zero);
    Transform().SetPosition(FromNative(_native->GetPosition() + secondsAhead * velocity));
    Transform().SetAngle((_native->GetAngle() + secondsAhead * _native->GetAngularVelocity()) * RadiansToDegrees);
    // Without this the next takeover would mistake the carried-ahead transform for a move by the
    // game.
    NoteTransform();
}

} // namespace engine
