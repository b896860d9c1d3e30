#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsSettings.h"

class b2ContactFilter;
class b2World;

namespace engine {

class Collider;
class Joint;
class LiftGuard;
class RigidBody;

struct RayHit {
    engine::Collider& Collider;
    Vec2 Point;
    Vec2 Normal;
    float Distance;
};

/// The physical world: whatever bodies, colliders and joints are switched on. The rest costs nothing.
/// No game code runs inside the solver, so anything may be changed from any hook or contact report.
class Physics final {
public:
    Physics();
    ~Physics();

    void Configure(PhysicsSettings settings);
    const PhysicsSettings& Settings() const { return _settings; }

    /// The nearest collider or trigger along a ray. One that holds the origin is hit right there.
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
    /// Every collider or trigger that reaches into a circle.
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers);
    Collider* OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());

    /// Makes every body and collider take over the transform that the game gave it. Each step does so by itself.
    void SyncTransforms();

    /// Puts the transforms of the bodies back to the last step, for the hooks that run before the solver.
    void BeginStep() { ShowBodies(0); }
    /// Runs the solver and then reports the contacts.
    void Step();
    /// Shows every body where its velocity takes it that long after the last step.
    void ShowBodies(float secondsAhead);
    /// Keeps the guarded rigs from being drawn sunk into ground that has been reshaped since the last step.
    void LiftRigsOntoGround();

    b2World& Native() { return *_world; }
    const std::vector<Collider*>& Colliders() const { return _colliders; }
    void Add(RigidBody& body);
    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void Add(Joint& joint) { _joints.push_back(&joint); }
    void Add(LiftGuard& guard) { _guards.push_back(&guard); }
    /// Also takes out of the solver the colliders and joints that are fixed to the body.
    void Remove(RigidBody& body);
    void Remove(Collider& collider);
    void Remove(Joint& joint) { std::erase(_joints, &joint); }
    void Remove(LiftGuard& guard) { std::erase(_guards, &guard); }

private:
    void Solve();
    void WriteTransforms(float secondsAhead);

    PhysicsSettings _settings;
    std::unique_ptr<b2ContactFilter> _filter;
    std::unique_ptr<b2World> _world;
    std::vector<RigidBody*> _bodies; ///< A body comes after those above it in the scene.
    std::vector<Collider*> _colliders;
    std::vector<Joint*> _joints;
    std::vector<LiftGuard*> _guards;
    ContactTracker _contacts{_settings};
    float _shownAhead = 0;
};

} // namespace engine
