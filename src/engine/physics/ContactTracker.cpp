/*
 * Finds which colliders touch and tells their listeners. An update ages the known contacts,
 * refreshes those still touching, ends the lapsed ones and only then delivers the queued reports,
 * so callbacks run after the search is complete. A contact is seen from its own side: a pair with
 * listeners on both sides is held twice.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/shapes/ShapeSet.h"

namespace engine {
namespace {

/// The solver leaves resting bodies a hair apart now and then; solid colliders this close count as touching.
constexpr float SolidMargin = 0.04f;

bool IsDynamic(const RigidBody* body) {
    return body && body->Type() == BodyType::Dynamic;
}

} // namespace

void ContactTracker::Update(std::span<Collider* const> colliders) {
    for (Contact& contact : _contacts)
        ++contact.StepsApart;
    // All bodies are reset before any poll, because several colliders may add layers to the same
    // body.
    for (Collider* collider : colliders) {
        if (collider->_body)
            collider->_body->_touchedLayers = {};
    }
    for (Collider* collider : colliders) {
        // A dynamic body is polled even without listeners, since its touched layers are gathered
        // there.
        if (!collider->_listeners.empty() || IsDynamic(collider->_body))
            Poll(*collider, colliders);
    }
    EndLapsedContacts();

    for (const Report& report : _reports)
        Deliver(report);
    _reports.clear();
}

// The collider's own contacts go without a report, while those that others have with it are marked
// as lapsed, so the next update reports their exit.
void ContactTracker::Forget(const Collider& collider) {
    std::erase_if(_contacts, [&](const Contact& contact) { return contact.Own.Get() == &collider; });
    for (Contact& contact : _contacts) {
        if (contact.Other.Get() == &collider)
            contact.StepsApart = StepsApartForExit;
    }
}

void ContactTracker::Poll(Collider& own, std::span<Collider* const> colliders) {
    const LayerMask partners = _settings.Collisions[own._layer];
    for (Collider* other : colliders) {
        // Colliders of one body never touch each other as far as contacts go.
        if (!partners.Contains(other->_layer) || other == &own || (own._body && other->_body == own._body))
            continue;
        const bool isTrigger = own._isTrigger || other->_isTrigger;
        const auto touch = own._shapes->FindTouch(*other->_shapes, isTrigger ? 0 : SolidMargin);
        if (!touch)
            continue;
        if (own._body && !isTrigger)
            own._body->_touchedLayers = own._body->_touchedLayers | LayerMask::Of(other->_layer);
        if (!own._listeners.empty())
            Record({own, other, isTrigger, touch->Point, touch->Normal});
    }
}

void ContactTracker::Record(const Contact& contact) {
    // The trigger flag is part of the identity: if it changes, a new contact enters and the old
    // one lapses.
    const auto known = std::ranges::find_if(_contacts, [&](const Contact& candidate) {
        return candidate.Own.Get() == contact.Own.Get() && candidate.Other.Get() == contact.Other.Get() &&
               candidate.IsTrigger == contact.IsTrigger;
    });
    if (known == _contacts.end()) {
        _contacts.push_back(contact);
        _reports.push_back({contact, Phase::Enter});
        return;
    }
    *known = contact;
    if (!contact.IsTrigger)
        _reports.push_back({contact, Phase::Stay});
}

void ContactTracker::EndLapsedContacts() {
    std::erase_if(_contacts, [this](const Contact& contact) {
        const bool hasLapsed = contact.StepsApart >= StepsApartForExit;
        // The report copies the contact before it is erased, and with it the last point and
        // normal.
        if (hasLapsed)
            _reports.push_back({contact, Phase::Exit});
        return hasLapsed;
    });
}

// An earlier report of the same step may have switched off or destroyed either party.
void ContactTracker::Deliver(const Report& report) {
    const auto& [contact, phase] = report;
    // Handles and list size are checked again in every round, as the previous callback may have
    // changed them.
    for (std::size_t i = 0; contact.Own && contact.Other && i < contact.Own->_listeners.size(); ++i) {
        // Copied, not referenced, so that the pair outlives a change of the list during the call.
        const auto [component, listener] = contact.Own->_listeners[i];
        // An exit still goes out when the other is switched off, but an inactive own collider
        // hears nothing.
        if (!contact.Own->IsActiveAndEnabled() || (phase != Phase::Exit && !contact.Other->IsActiveAndEnabled()))
            return;
        if (!component->IsActiveAndEnabled())
            continue;
        const Collision collision{*contact.Own, *contact.Other, contact.Point, contact.Normal};
        if (phase == Phase::Stay)
            listener->OnCollisionStay(collision);
        else if (phase == Phase::Enter)
            contact.IsTrigger ? listener->OnTriggerEnter(collision.Other) : listener->OnCollisionEnter(collision);
        else
            contact.IsTrigger ? listener->OnTriggerExit(collision.Other) : listener->OnCollisionExit(collision);
    }
}

} // namespace engine
