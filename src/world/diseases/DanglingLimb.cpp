/*
 * Swings a limb as a damped spring, one step per physics update. The joint's velocity sets the
 * angle to aim for, and the spring pulls the limb towards it within the limit.
 */
#include "world/diseases/DanglingLimb.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

void DanglingLimb::Load(engine::Fields& fields) {
    fields.Require("Picture", _picture);
    fields.Require("Limit", _limit);
    fields.Require("Trail", _trail);
    fields.Require("Stiffness", _stiffness);
    fields.Require("Damping", _damping);
}

void DanglingLimb::OnEnable() {
    // With no earlier joint the first step sees zero velocity, so a jump to a new place gives no
    // kick.
    _lastJoint.reset();
    _angularVelocity = 0;
    Transform().SetLocalAngle(0);
}

void DanglingLimb::FixedUpdate() {
    constexpr float step = engine::Clock::FixedDeltaTime;
    const engine::Vec2 joint = Transform().Position();
    const engine::Vec2 velocity = (joint - _lastJoint.value_or(joint)) / step;
    _lastJoint = joint;

    const engine::Vec2 along = engine::Normalized(_picture->Bounds().Center() - joint);
    // The cross product keeps only motion across the limb. For one hanging straight down, (0, -1),
    // a velocity of (2, 0) gives -2 * `_trail`.
    const float lag = _trail * (velocity.x * along.y - velocity.y * along.x);
    const float angle = Transform().LocalAngle();
    _angularVelocity += (_stiffness * (std::clamp(lag, -_limit, _limit) - angle) - _damping * _angularVelocity) * step;
    Transform().SetLocalAngle(std::clamp(angle + _angularVelocity * step, -_limit, _limit));
}

} // namespace game
