#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/shapes/Placement.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class ContactListener;
class RigidBody;
class ShapeSet;

/// A shape on its object's layer that follows its transform, scale included. It belongs to the body on its object or
/// the nearest one above; with none it is immovable to others. A shape too small or thin to be solid counts as absent.
///
/// Data: Offset, IsTrigger, Friction, Bounciness.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger reports what enters it and stops nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { Change(_offset, offset); }
    /// Null when it has none. Known from the time it is first enabled.
    RigidBody* Body() const { return _body; }
    /// The upright box around it in the world; only its position while it is absent.
    Rect Bounds();

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Adds its outline, whose points `placement` takes from the collider's own space to that of the shapes.
    virtual void BuildShapes(ShapeSet& shapes, const Placement& placement) const = 0;

    void Invalidate() { _isStale = true; }

    template <class T>
    void Change(T& field, const T& value) {
        _isStale |= field != value;
        field = value;
    }

private:
    friend class ContactTracker;
    friend class LiftGuard;
    friend class Physics;
    friend class RigidBody;

    struct Listener {
        Component* Source;
        ContactListener* Hooks;
    };

    /// Brings the shapes and the solver up to date with the transform, and returns the shapes.
    const ShapeSet& Refresh();
    void Follow();
    void Rebuild(const Placement& placement);
    void CreateFixtures();
    void Withdraw();
    void AddListenersOf(const SceneObject& object);

    bool _isTrigger = false;
    Vec2 _offset{0};
    float _friction = 0.4f;
    float _bounciness = 0;

    RigidBody* _body = nullptr;
    std::vector<Listener> _listeners;
    std::unique_ptr<ShapeSet> _shapes;
    std::vector<b2Fixture*> _fixtures;
    b2Body* _anchor = nullptr; ///< Carries the fixtures when there is no body.

    bool _isStale = true;
    Placement _placement; ///< This and the next two: what the shapes were built for.
    int _layer = 0;
    std::uint32_t _revision = 0;
};

} // namespace engine
