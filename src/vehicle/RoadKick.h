#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class LiftGuard;
class RigidBody;
} // namespace engine

namespace game {

/// What a road that is pulled up does to the vehicle on it. A gentle drag only carries it. A quick one throws it, with
/// a part of the road's speed, since all of it would be off the screen. A hard flick also turns it over once, timed to
/// the flight ahead so that it comes down on its wheels; a vehicle on its roof needs less for that.
class RoadKick final : public engine::Component {
public:
    void Load(engine::Fields& fields) override;
    void OnEnable() override;
    void FixedUpdate() override;
    /// Drops what the road did so far, for a vehicle that has been put somewhere.
    void Forget();

private:
    enum class TurnKind { None, Righting, Somersault };

    struct Landing {
        float Seconds;
        float Slope; ///< Degrees.
    };

    float SmoothedRise();
    bool IsOverturned() const;
    void Throw(float rise) const;
    void Turn(TurnKind kind) const;
    /// Degrees a second.
    float TurnRate(TurnKind kind) const;
    Landing ForeseeLanding() const;

    // Speeds are units a second, upwards.
    engine::Vec2 _rise{0};  ///< The road's speed at which the throw begins, and at which it is strongest.
    engine::Vec2 _speed{0}; ///< The vehicle's speed at those two.
    float _somersaultRise = 0;
    float _rightingRise = 0;
    float _turnFactor = 1; ///< Makes up for the angular drag that the body takes into the air.

    engine::RigidBody* _body = nullptr;
    engine::LiftGuard* _guard = nullptr;
    /// Touches do not arrive in step with the physics, so a single step says little about the finger's speed.
    std::array<float, 3> _recentRises{};
    TurnKind _dueTurn = TurnKind::None;
};

} // namespace game
