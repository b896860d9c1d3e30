#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class ParticleSystem;
class RigidBody;
} // namespace engine

namespace game {

/// Lets the particles on its object emit only while a wheel is on the road.
class WheelDust final : public engine::Component {
public:
    void Load(engine::Fields& fields) override;
    void FixedUpdate() override;

private:
    engine::RigidBody* _wheel = nullptr;
    engine::ParticleSystem* _particles = nullptr;
    engine::LayerMask _roadLayer;
};

} // namespace game
