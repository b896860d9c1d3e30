#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Joint;
struct b2JointDef;

namespace engine {

class RigidBody;

/// Ties the body on its object to another one, while it is enabled and both are in the world. The two do not collide.
/// Each anchor is a point in the space of its body's object, and scales with it.
///
/// Data: ConnectedBody, Anchor, ConnectedAnchor (unless given, where the anchor lies as the objects are loaded).
class Joint : public Component {
public:
    /// With null, the joint holds nothing.
    void SetConnectedBody(RigidBody* body);
    Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor) { _anchor = anchor; }
    void SetConnectedAnchor(Vec2 anchor) { _connectedAnchor = anchor; }

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The two ends as the solver sees them.
    struct Ends {
        b2Body* Connected = nullptr;
        b2Body* Own = nullptr;
        Vec2 ConnectedAnchor{0};
        Vec2 OwnAnchor{0};

        bool operator==(const Ends&) const = default;
    };

    virtual b2Joint* Create(const Ends& ends) const = 0;
    /// Runs before each step while the joint holds.
    virtual void Maintain(b2Joint&) {}

    /// Fills in the ends of a definition and makes the joint.
    template <class Definition>
    static b2Joint* Finish(Definition& definition, const Ends& ends) {
        definition.localAnchorA = {ends.ConnectedAnchor.x, ends.ConnectedAnchor.y};
        definition.localAnchorB = {ends.OwnAnchor.x, ends.OwnAnchor.y};
        return Add(definition, ends);
    }

    RigidBody& Body() const { return *_body; }
    RigidBody* ConnectedBody() const { return _connectedBody.Get(); }
    /// Takes it out of the solver; the next step makes it anew if it can.
    void Withdraw();

private:
    friend class Physics;

    static b2Joint* Add(b2JointDef& definition, const Ends& ends);
    void Refresh();

    RigidBody* _body = nullptr;
    Ref<RigidBody> _connectedBody;
    Vec2 _anchor{0};
    Vec2 _connectedAnchor{0};
    Ends _ends;
    b2Joint* _native = nullptr;
};

} // namespace engine
