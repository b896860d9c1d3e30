#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;
class RigidBody;

/// Keeps a jointed rig, the body on its object and all the dynamic ones below it, on top of ground that is reshaped
/// under it. The solver cannot: an outline that is replaced has no velocity, and lets go of whatever ends up inside.
/// So before each step the guard probes the rig's corners and wheels against the ground's upper side, raises the
/// whole rig out of it, and hands it some of the speed with which the ground came up.
///
/// Data: Ground (layers of `OutlineCollider`s), Push.
class LiftGuard final : public Component {
public:
    /// What rising ground does to the rig. Speeds are units/s, upwards.
    struct PushSettings {
        Vec2 Rise{0};     ///< The ground's speed at which the push begins, and at which it is at its strongest.
        Vec2 Speed{0};    ///< The speed that it gives the rig, at those two.
        Vec2 TurnRise{0}; ///< The same for the turn that it gives, nose up.
        float Turn = 0;   ///< Degrees a second, at its strongest.

        void Load(Fields& fields);
    };

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    /// A corner of the rig, or a wheel, and the ground as it was there in the last step.
    struct Probe {
        Vec2 Center{0};
        float Radius = 0;
        std::optional<float> RestHeight; ///< Of its centre when it lies on the ground; none over a gap.

        float Depth() const { return *RestHeight - Center.y; }
    };

    void Protect();
    void FindProbes();
    std::optional<float> RestHeightOf(const Probe& probe) const;
    void Raise(float height);
    void Push(float riseSpeed);

    LayerMask _ground;
    PushSettings _push;
    RigidBody* _chassis = nullptr;
    std::vector<RigidBody*> _bodies;
    std::vector<Collider*> _colliders; ///< Those that carry the rig: of its dynamic bodies, on its own layer.
    std::vector<Collider*> _groundColliders;
    std::vector<Probe> _probes;
    std::vector<Probe> _lastProbes;
};

} // namespace engine
