#include "engine/physics/LiftGuard.h"

#include <utility>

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
/// Further than the solver moves anything in a step: the game has put the rig somewhere else.
constexpr float JumpDistance = b2_maxTranslation + 1;

} // namespace

void LiftGuard::Load(Fields& fields) {
    fields.Require("Ground", _ground);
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
    Forget();
    GetEngine().Physics().Add(*this);
}

void LiftGuard::Forget() {
    _probes.clear();
    _groundRiseSpeed = _riseSinceStep = 0;
}

void LiftGuard::OnDisable() {
    GetEngine().Physics().Remove(*this);
}

void LiftGuard::BeforeSolver() {
    Protect();
    _groundRiseSpeed = std::exchange(_riseSinceStep, 0) / Clock::FixedDeltaTime;
}

void LiftGuard::Protect() {
    FindProbes();
    float lift = 0;
    float rise = 0;
    for (std::size_t i = 0; i < _probes.size(); ++i) {
        const Probe& probe = _probes[i];
        if (!probe.RestHeight || probe.Depth() <= 0)
            continue;
        const Probe* last = LastOf(i);
        if ((last ? last->Depth() : probe.Depth()) > LostDepth)
            continue;
        lift = std::max(lift, probe.Depth() - AllowedDepth);
        if (last)
            rise = std::max(rise, RestHeightOf(*last).value_or(*last->RestHeight) - *last->RestHeight);
    }
    _riseSinceStep += rise;
    if (lift > 0)
        Raise(lift);
}

const LiftGuard::Probe* LiftGuard::LastOf(std::size_t index) const {
    if (_lastProbes.size() != _probes.size())
        return nullptr;
    const Probe& last = _lastProbes[index];
    return last.RestHeight && glm::distance(last.Center, _probes[index].Center) < JumpDistance ? &last : nullptr;
}

void LiftGuard::FindProbes() {
    _groundShapes.clear();
    for (Collider* collider : GetEngine().Physics().Colliders()) {
        if (_ground.Contains(collider->Object().Layer()) && !collider->IsTrigger())
            _groundShapes.push_back(&collider->Refresh());
    }
    _lastProbes.swap(_probes);
    _probes.clear();
    for (Collider* collider : _colliders) {
        if (!collider->IsActiveAndEnabled())
            continue;
        const float travel = collider->Body()->Velocity().x * Clock::FixedDeltaTime;
        collider->Refresh().ForEachCorner([this, travel](Vec2 center, float radius) {
            Probe& probe = _probes.emplace_back(center, radius, travel + std::copysign(radius, travel));
            probe.RestHeight = RestHeightOf(probe);
        });
    }
}

// Over a gap a probe feels for the far side, so that a wheel that has dipped steps onto it instead of striking it.
std::optional<float> LiftGuard::RestHeightOf(const Probe& probe) const {
    std::optional<float> highest;
    for (const float x : {probe.Center.x, probe.Center.x + probe.Lead}) {
        for (const ShapeSet* ground : _groundShapes)
            highest = std::max(highest, ground->RestHeight(x, probe.Radius));
        if (highest)
            break;
    }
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

} // namespace engine
