#include "engine/physics/LiftGuard.h"

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/shapes/ShapeSet.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Left to the solver, so that a resting rig stays in contact.
constexpr float AllowedDepth = 0.02f;
/// A probe that was this deep already has gone past an edge, and is beside or below the ground rather than in it.
constexpr float LostDepth = 0.5f;

} // namespace

void LiftGuard::PushSettings::Load(Fields& fields) {
    fields.Require("Rise", Rise);
    fields.Require("Speed", Speed);
    fields.Read("TurnRise", TurnRise);
    fields.Read("Turn", Turn);
}

void LiftGuard::Load(Fields& fields) {
    fields.Require("Ground", _ground);
    fields.Read("Push", _push);
    _chassis = &Object().RequireComponent<RigidBody>();
}

void LiftGuard::OnEnable() {
    const auto isDynamic = [](const RigidBody* body) { return body->Type() == BodyType::Dynamic; };
    _bodies = Object().GetComponentsInChildren<RigidBody>();
    std::erase_if(_bodies, std::not_fn(isDynamic));
    _colliders = Object().GetComponentsInChildren<Collider>();
    std::erase_if(_colliders, [&](const Collider* collider) {
        const SceneObject& object = collider->Object();
        return collider->IsTrigger() || object.Layer() != Object().Layer() ||
               !isDynamic(object.GetComponentInParent<RigidBody>());
    });
    _probes.clear();
    GetEngine().Physics().Add(*this);
}

void LiftGuard::OnDisable() {
    GetEngine().Physics().Remove(*this);
}

void LiftGuard::Protect() {
    FindProbes();
    const bool hasHistory = _lastProbes.size() == _probes.size();
    float lift = 0;
    float rise = 0;
    for (std::size_t i = 0; i < _probes.size(); ++i) {
        const Probe& probe = _probes[i];
        if (!probe.RestHeight || probe.Depth() <= 0)
            continue;
        const Probe* last = hasHistory && _lastProbes[i].RestHeight ? &_lastProbes[i] : nullptr;
        if ((last ? last->Depth() : probe.Depth()) > LostDepth)
            continue;
        lift = std::max(lift, probe.Depth() - AllowedDepth);
        if (last)
            rise = std::max(rise, RestHeightOf(*last).value_or(*last->RestHeight) - *last->RestHeight);
    }
    if (lift > 0) {
        Raise(lift);
        Push(rise / Clock::FixedDeltaTime);
    }
}

void LiftGuard::FindProbes() {
    _groundColliders.clear();
    for (Collider* collider : GetEngine().Physics().Colliders()) {
        if (_ground.Contains(collider->_layer) && !collider->IsTrigger())
            _groundColliders.push_back(collider);
    }
    _lastProbes.swap(_probes);
    _probes.clear();
    for (const Collider* collider : _colliders) {
        collider->_shapes->ForEachCorner([this](Vec2 center, float radius) {
            Probe& probe = _probes.emplace_back(center, radius);
            probe.RestHeight = RestHeightOf(probe);
        });
    }
}

std::optional<float> LiftGuard::RestHeightOf(const Probe& probe) const {
    std::optional<float> highest;
    for (const Collider* ground : _groundColliders)
        highest = std::max(highest, ground->_shapes->RestHeight(probe.Center.x, probe.Radius));
    return highest;
}

void LiftGuard::Raise(float height) {
    for (RigidBody* body : _bodies) {
        if (b2Body* native = body->_native)
            native->SetTransform(native->GetPosition() + b2Vec2(0, height), native->GetAngle());
    }
    for (Probe& probe : _probes)
        probe.Center.y += height;
}

void LiftGuard::Push(float riseSpeed) {
    if (riseSpeed <= _push.Rise.x || _push.Rise.y <= 0)
        return;
    const float speed = Lerp(_push.Speed.x, _push.Speed.y, InverseLerp(_push.Rise.x, _push.Rise.y, riseSpeed));
    const float turn = _push.Turn * InverseLerp(_push.TurnRise.x, _push.TurnRise.y, riseSpeed);
    const float addedSpeed = std::max(0.0f, speed - _chassis->Velocity().y);
    const float addedTurn = turn > 0 ? std::max(0.0f, turn - _chassis->AngularVelocity()) : 0;
    const Vec2 pivot = FromNative(_chassis->_native->GetWorldCenter());
    for (RigidBody* body : _bodies) {
        if (!body->_native)
            continue;
        const Vec2 arm = FromNative(body->_native->GetWorldCenter()) - pivot;
        body->_velocity += Vec2(0, addedSpeed) + Vec2(-arm.y, arm.x) * addedTurn * DegreesToRadians;
        body->_angularVelocity += addedTurn;
    }
}

} // namespace engine
