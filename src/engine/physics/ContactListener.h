#pragma once

#include "engine/base/Math.h"

namespace engine {

class Collider;

/// Two solid colliders that touch. In an exit report, point and normal are those of the last touch.
struct Collision {
    Collider& Own;
    Collider& Other;
    Vec2 Point;
    Vec2 Normal; ///< Of unit length, from the other towards the own.
};

/// A component that derives from this hears, after each physics step, of the contacts of the colliders on its object
/// and, when its object has a body, of all that body's colliders. Any two colliders whose layers collide are reported,
/// whether or not they have bodies. A contact ends after some steps apart, or once the other is switched off.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    /// At least one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace engine
