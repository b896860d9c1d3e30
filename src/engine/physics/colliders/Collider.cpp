/*
 * Keeps a collider's shapes, and the solver fixtures made from them, in step with its transform.
 * Enabling finds the body and the contact listeners and registers with Physics; the shapes are
 * built later, when Refresh runs. Refresh rebuilds them when what they were built for has changed,
 * and otherwise just moves them. A solid collider puts its fixtures on its body, or on an anchor
 * of its own when it has none, while a trigger has shapes but no fixtures.
 */
#include "engine/physics/colliders/Collider.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/shapes/ShapeSet.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Collider::Collider() : _shapes(std::make_unique<ShapeSet>()) {}

Collider::~Collider() = default;

void Collider::Load(Fields& fields) {
    fields.Read("Offset", _offset);
    fields.Read("IsTrigger", _isTrigger);
    fields.Read("Friction", _friction);
    fields.Read("Bounciness", _bounciness);
}

void Collider::OnEnable() {
    _body = Object().GetComponentInParent<RigidBody>();
    _listeners.clear();
    AddListenersOf(Object());
    // With the body on the same object, a second pass would list each listener twice.
    if (_body && &_body->Object() != &Object())
        AddListenersOf(_body->Object());
    GetEngine().Physics().Add(*this);
}

void Collider::OnDisable() {
    Withdraw();
    GetEngine().Physics().Remove(*this);
}

Rect Collider::Bounds() {
    const bool isPresent = IsActiveAndEnabled() && !Refresh().Entries().empty();
    return isPresent ? _shapes->Bounds() : Rect{Transform().Position()};
}

const ShapeSet& Collider::Refresh() {
    // Fixtures need the body's native counterpart; until it exists the shapes stay as they are.
    if (_body && !_body->_native)
        return *_shapes;
    const std::uint32_t revision = Transform().Revision();
    _isStale |= _layer != Object().Layer();
    if (std::exchange(_revision, revision) != revision || _isStale) {
        const Placement placement = Placement::Of(Transform(), _offset, _body ? _body->Transform() : Transform());
        // Compared with the placement last built for, not the last one seen, so slow drift adds up
        // until it forces a rebuild.
        if (_isStale || !placement.IsCloseTo(_placement))
            Rebuild(placement);
    }
    Follow();
    return *_shapes;
}

void Collider::Follow() {
    if (_body) {
        _body->TakeOverTransform();
        _shapes->MoveTo(FromNative(_body->_native->GetPosition()), _body->_native->GetAngle());
        return;
    }
    const Vec2 position = Transform().Position();
    const float angle = Transform().Angle() * DegreesToRadians;
    // MoveTo is false for an unchanged pose, which spares the solver a needless move.
    if (_shapes->MoveTo(position, angle) && _anchor)
        _anchor->SetTransform(ToNative(position), angle);
}

void Collider::Rebuild(const Placement& placement) {
    Withdraw();
    // Has to follow Withdraw, which marks the shapes stale.
    _isStale = false;
    _placement = placement;
    _layer = Object().Layer();
    BuildShapes(*_shapes, placement);
    if (!_isTrigger && !_shapes->Entries().empty())
        CreateFixtures();
}

// The solver never sees a trigger: finding contacts is the tracker's job.
void Collider::CreateFixtures() {
    if (!_body) {
        b2BodyDef anchor;
        anchor.position = ToNative(Vec2(Transform().Position()));
        anchor.angle = Transform().Angle() * DegreesToRadians;
        _anchor = GetEngine().Physics().Native().CreateBody(&anchor);
    }
    b2FixtureDef definition;
    definition.friction = _friction;
    definition.restitution = _bounciness;
    definition.userData.pointer = static_cast<std::uintptr_t>(_layer);
    for (const ShapeSet::Entry& entry : _shapes->Entries()) {
        definition.shape = &entry.Native();
        _fixtures.push_back((_body ? _body->_native : _anchor)->CreateFixture(&definition));
    }
}

void Collider::Withdraw() {
    // The newest first, which is the order in which a body finds them.
    for (; !_fixtures.empty(); _fixtures.pop_back())
        _fixtures.back()->GetBody()->DestroyFixture(_fixtures.back());
    // After the fixtures: destroying a body frees those still on it, which would leave dangling
    // pointers in _fixtures.
    if (_anchor)
        GetEngine().Physics().Native().DestroyBody(std::exchange(_anchor, nullptr));
    if (_body)
        _body->_isMassStale = true;
    _shapes->Clear();
    // Makes the next Refresh rebuild even if the transform has not moved, as after disabling and
    // enabling.
    _isStale = true;
}

void Collider::AddListenersOf(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* hooks = dynamic_cast<ContactListener*>(component.get()))
            _listeners.push_back({component.get(), hooks});
    }
}

} // namespace engine
