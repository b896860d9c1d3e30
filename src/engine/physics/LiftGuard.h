#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;
class RigidBody;
class ShapeSet;

/// Keeps a jointed rig, the body on its object and all the dynamic ones below it, on top of ground that is reshaped
/// under it. The solver cannot: an outline that is replaced has no velocity, and lets go of whatever ends up inside.
/// So before each step and each picture the guard probes the rig's corners and wheels against the ground's upper side,
/// and raises the whole rig out of it. What rising ground should do to the rig's velocity is up to the game.
///
/// Data: Ground (layers of `OutlineCollider`s).
class LiftGuard final : public Component {
public:
    /// Units a second at which the ground came up under the rig in the last step; 0 unless it carried the rig.
    float GroundRiseSpeed() const { return _groundRiseSpeed; }
    /// The dynamic bodies that it raises together. Known while it is enabled.
    const std::vector<RigidBody*>& Rig() const { return _bodies; }
    LayerMask Ground() const { return _ground; }
    /// For a rig that has been put somewhere: the ground that lay under it says nothing of how the ground moves there.
    void Forget();

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    /// A corner of the rig, or a wheel, and the ground as it was there in the last step.
    struct Probe {
        Vec2 Center{0};
        float Radius = 0;
        float Lead = 0;                  ///< From its centre to where its front will be after the step, along x.
        std::optional<float> RestHeight; ///< Of its centre when it lies on the ground; none over a gap.

        float Depth() const { return *RestHeight - Center.y; }
    };

    void BeforeSolver();
    void Protect();
    /// The probe as it was in the last step; null when that says nothing about how it got here.
    const Probe* LastOf(std::size_t index) const;
    void FindProbes();
    std::optional<float> RestHeightOf(const Probe& probe) const;
    void Raise(float height);

    LayerMask _ground;
    float _groundRiseSpeed = 0;
    float _riseSinceStep = 0;
    std::vector<RigidBody*> _bodies;
    std::vector<Collider*> _colliders; ///< Those that carry the rig: of its dynamic bodies, on its own layer.
    std::vector<const ShapeSet*> _groundShapes;
    std::vector<Probe> _probes;
    std::vector<Probe> _lastProbes;
};

} // namespace engine
