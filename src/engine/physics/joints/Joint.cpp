/*
 * Makes a solver joint once both bodies are in the solver. Enabling only registers with Physics;
 * Refresh creates the joint, and replaces it when a body, an anchor or a scale has changed.
 * Derived joints supply Create, which goes through Finish and Add to fill in the ends.
 */
#include "engine/physics/joints/Joint.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/physics/Box2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Vec2 Scaled(Vec2 anchor, const RigidBody& body) {
    // The solver's bodies know no scale, so an anchor of (1, 0) at scale 2 has to be given as (2,
    // 0).
    return anchor * Vec2(body.Transform().WorldScale());
}

} // namespace

void Joint::Load(Fields& fields) {
    _body = &Object().RequireComponent<RigidBody>();
    RigidBody* connected = nullptr;
    fields.Read("ConnectedBody", connected);
    _connectedBody = connected;
    fields.Read("Anchor", _anchor);
    // Needs the anchor read just above: it goes out to the world and back into the connected
    // body's space.
    if (!fields.Read("ConnectedAnchor", _connectedAnchor) && connected)
        _connectedAnchor = connected->Transform().InverseTransformPoint(Transform().TransformPoint(_anchor));
}

void Joint::OnEnable() {
    GetEngine().Physics().Add(*this);
}

void Joint::OnDisable() {
    Withdraw();
    GetEngine().Physics().Remove(*this);
}

void Joint::SetConnectedBody(RigidBody* body) {
    Withdraw();
    _connectedBody = body;
}

void Joint::Refresh() {
    const RigidBody* connected = _connectedBody.Get();
    if (!connected || connected == _body || !connected->_native || !_body->_native)
        return;
    const Ends ends{connected->_native, _body->_native, Scaled(_connectedAnchor, *connected), Scaled(_anchor, *_body)};
    if (_native && ends != _ends)
        Withdraw();
    if (_native)
        Maintain(*_native);
    // Not an else: Maintain may withdraw the joint, which is then remade in the same call.
    if (!_native) {
        _ends = ends;
        _native = Create(ends);
    }
}

b2Joint* Joint::Add(b2JointDef& definition, const Ends& ends) {
    // The other body is A, so a wheel's axis and a hinge's angle are measured from it.
    definition.bodyA = ends.Connected;
    definition.bodyB = ends.Own;
    return ends.Own->GetWorld()->CreateJoint(&definition);
}

void Joint::Withdraw() {
    if (_native)
        GetEngine().Physics().Native().DestroyJoint(std::exchange(_native, nullptr));
    _ends = {};
}

} // namespace engine
