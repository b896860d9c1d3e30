/*
 * Moves an effect to its entity's position and controls its particles. Construct must run before
 * PlayParticles and ResetParticles, since it finds the system they use.
 */
#include "world/effects/FollowingEffectView.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace game {

void FollowingEffectView::OnPosition(EffectEntity&, engine::Vec3 value) {
    Transform().SetPosition(value);
}

void FollowingEffectView::Prepare(float duration) {
    // Set before the object is switched on, so that a system that starts with it already has the
    // new duration.
    for (engine::ParticleSystem* particles : Object().GetComponentsInChildren<engine::ParticleSystem>())
        particles->SetDuration(duration);
    Object().SetActive(true);
}

void FollowingEffectView::PlayParticles() {
    _particleSystem->Play();
}

void FollowingEffectView::ResetParticles() {
    _particleSystem->StopAndClear();
}

void FollowingEffectView::Construct(engine::Container& container) {
    EffectView::Construct(container);
    _particleSystem = &Object().RequireComponent<engine::ParticleSystem>();
}

} // namespace game
