#pragma once

#include <string>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class AudioSource;
class RigidBody;
} // namespace engine

namespace game {

/// Cries out when an obstacle hits its object hard. The parts under one parent share a voice, so a body cries once.
///
/// Data, both optional: "hurtSounds" (a sound group) and "hitVelocityForHurtSound".
class HurtSound final : public engine::Component, public engine::ContactListener {
public:
    /// Plays one of the clips at random, unless the voice is busy.
    void PlaySound();

    void Load(engine::Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    std::string _hurtSounds = "Hurt";
    /// Compared with the square of the relative speed.
    float _hitVelocityForHurtSound = 100;
    engine::LayerMask _obstacleLayers;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::RigidBody> _body;
    /// From before the physics step: by the time that a hit is reported, the solver has already stopped the body.
    engine::Vec2 _velocity{0};
};

} // namespace game
