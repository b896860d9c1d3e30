/*
 * Runs the solver in fixed steps and answers ray and circle queries from the engine's own collider
 * shapes rather than the solver's. A step takes over the transforms that the game changed,
 * refreshes masses and joints, lets the guards raise their rigs, solves, writes the results back
 * and only then looks for contacts. Between steps the bodies are shown some time ahead of the last
 * solved state, or put back to it. The lists hold plain pointers, so whatever is added must be
 * removed before it is destroyed.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Clock.h"
#include "engine/physics/LiftGuard.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/joints/Joint.h"
#include "engine/physics/shapes/ShapeSet.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A fixture's user data is its layer.
class LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const PhysicsSettings& settings) : _settings(settings) {}

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        // One direction is enough, since loading the settings enters each pair in the masks of
        // both layers.
        const LayerMask partners = _settings.Collisions[first->GetUserData().pointer];
        return partners.Contains(static_cast<int>(second->GetUserData().pointer));
    }

private:
    const PhysicsSettings& _settings;
};

int DepthOf(const RigidBody* body) {
    int depth = 0;
    for (const SceneObject* above = body->Object().Parent(); above; above = above->Parent())
        ++depth;
    return depth;
}

} // namespace

// The world keeps a bare pointer to the filter, which is declared before it and so is destroyed
// after it.
Physics::Physics() : _filter(std::make_unique<LayerFilter>(_settings)), _world(std::make_unique<b2World>(b2Vec2_zero)) {
    _world->SetContactFilter(_filter.get());
    _world->SetAllowSleeping(false);
}

Physics::~Physics() = default;

void Physics::Configure(PhysicsSettings settings) {
    _settings = settings;
    _world->SetGravity(ToNative(settings.Gravity));
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    Vec2 end = origin + Normalized(direction) * distance;
    std::optional<RayHit> nearest;
    for (Collider* collider : _colliders) {
        if (!layers.Contains(collider->Object().Layer()))
            continue;
        if (const auto hit = collider->Refresh().Raycast(origin, end)) {
            nearest.emplace(*collider, hit->Point, hit->Normal, glm::distance(origin, hit->Point));
            // The ray now ends at this hit, so a later collider can only replace it by being
            // nearer: after a hit at 4 of 10 units, the rest are tested over 4.
            end = hit->Point;
        }
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    ShapeSet circle;
    circle.AddCircle(center, radius);
    circle.MoveTo(Vec2(0), 0);
    std::vector<Collider*> found;
    for (Collider* collider : _colliders) {
        if (!layers.Contains(collider->Object().Layer()))
            continue;
        const ShapeSet& shapes = collider->Refresh();
        if (shapes.Contains(center) || shapes.FindTouch(circle, 0))
            found.push_back(collider);
    }
    return found;
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    const std::vector<Collider*> found = OverlapCircle(point, 0, layers);
    return found.empty() ? nullptr : found.front();
}

void Physics::SyncTransforms() {
    for (RigidBody* body : _bodies)
        body->TakeOverTransform();
    for (Collider* collider : _colliders)
        collider->Refresh();
}

void Physics::Step() {
    SyncTransforms();
    for (RigidBody* body : _bodies)
        body->UpdateMass();
    for (Joint* joint : _joints)
        joint->Refresh();
    for (LiftGuard* guard : _guards)
        guard->BeforeSolver();
    Solve();
    // The tracker wants up-to-date colliders, so the solved state goes to the transforms before
    // they refresh.
    WriteTransforms(0);
    SyncTransforms();
    _contacts.Update(_colliders);
}

void Physics::Solve() {
    for (RigidBody* body : _bodies)
        body->BeforeSolver();
    _world->Step(Clock::FixedDeltaTime, _settings.VelocityIterations, _settings.PositionIterations);
    for (RigidBody* body : _bodies)
        body->AfterSolver();
}

void Physics::ShowBodies(float secondsAhead) {
    if (secondsAhead == _shownAhead)
        return;
    // Whatever the game changed must reach the bodies first, or writing the transforms would
    // overwrite it.
    for (RigidBody* body : _bodies)
        body->TakeOverTransform();
    WriteTransforms(secondsAhead);
}

void Physics::LiftRigsOntoGround() {
    if (_guards.empty())
        return;
    for (RigidBody* body : _bodies)
        body->TakeOverTransform();
    for (LiftGuard* guard : _guards)
        guard->Protect();
    // The same time ahead as before, so that a lift does not also shift the picture back to the
    // last step.
    WriteTransforms(_shownAhead);
}

void Physics::WriteTransforms(float secondsAhead) {
    _shownAhead = secondsAhead;
    for (RigidBody* body : _bodies)
        body->Show(secondsAhead);
}

void Physics::Add(RigidBody& body) {
    // Writing a parent's transform carries its children along, so they have to be written after
    // it. With depths 0, 1, 2 a new body of depth 1 goes in before the 2.
    _bodies.insert(std::ranges::upper_bound(_bodies, DepthOf(&body), {}, DepthOf), &body);
}

void Physics::Remove(RigidBody& body) {
    // The solver destroys a body's joints and fixtures along with it, so they withdraw while the
    // native body still exists.
    for (Joint* joint : _joints) {
        if (joint->_ends.Own == body._native || joint->_ends.Connected == body._native)
            joint->Withdraw();
    }
    for (Collider* collider : _colliders) {
        if (collider->Body() == &body)
            collider->Withdraw();
    }
    std::erase(_bodies, &body);
}

void Physics::Remove(Collider& collider) {
    _contacts.Forget(collider);
    std::erase(_colliders, &collider);
}

} // namespace engine
