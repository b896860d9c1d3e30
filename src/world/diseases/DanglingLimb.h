#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game {

/// A limb that hangs by its object's origin on a springy joint: it trails behind when its creature moves, and swings
/// on when that stops. It has no body of its own, so it shrinks with the creature and never gets in the vehicle's way.
class DanglingLimb final : public engine::Component {
public:
    void Load(engine::Fields& fields) override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    engine::SpriteRenderer* _picture = nullptr;
    float _limit = 0;     ///< Degrees either way from the rest pose.
    float _trail = 0;     ///< Degrees by which it lags for each unit per second across it.
    float _stiffness = 0; ///< Per second squared.
    float _damping = 0;   ///< Per second.

    std::optional<engine::Vec2> _lastJoint;
    float _angularVelocity = 0;
};

} // namespace game
