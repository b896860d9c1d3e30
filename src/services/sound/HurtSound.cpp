/*
 * Turns hard contacts with obstacles into a cry. Load reads and checks the data, Start finds the
 * voice and the body, FixedUpdate remembers the velocity, and OnCollisionEnter measures a hit
 * against that memory.
 */
#include "services/sound/HurtSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"

namespace game {

void HurtSound::Load(engine::Fields& fields) {
    fields.Read("hurtSounds", _hurtSounds);
    fields.Read("hitVelocityForHurtSound", _hitVelocityForHurtSound);
    // Checked after the read, so the default group has to exist too when the data names none.
    if (!GetEngine().Audio().HasSoundGroup(_hurtSounds))
        fields.Node().Fail("there is no sound group \"" + _hurtSounds + "\"");
    const engine::Layers& layers = GetEngine().Layers();
    _obstacleLayers = layers.MaskOf("Obstacle") | layers.MaskOf("Enema");
}

void HurtSound::Start() {
    engine::SceneObject& owner = Object().Parent() ? *Object().Parent() : Object();
    auto* source = owner.GetComponent<engine::AudioSource>();
    // The first part to start adds the source to the parent, and its siblings then find that one
    // instead of adding their own.
    _audioSource = source ? source : &owner.AddComponent<engine::AudioSource>();
    _body = Object().GetComponentInParent<engine::RigidBody>();
}

void HurtSound::FixedUpdate() {
    if (_body)
        _velocity = _body->Velocity();
}

void HurtSound::OnCollisionEnter(const engine::Collision& collision) {
    if (!_obstacleLayers.Contains(collision.Other.Object().Layer()))
        return;
    const engine::RigidBody* obstacle = collision.Other.Body();
    // An obstacle without a body counts as standing still.
    const engine::Vec2 relative = obstacle ? _velocity - obstacle->Velocity() : _velocity;
    // Comparing squares avoids the root. The default of 100 means a speed above 10: a relative
    // velocity of (6, 8) gives exactly 100 and stays silent.
    if (glm::dot(relative, relative) > _hitVelocityForHurtSound)
        PlaySound();
}

void HurtSound::PlaySound() {
    if (_audioSource && !_audioSource->IsPlaying())
        _audioSource->Play(_hurtSounds);
}

} // namespace game
