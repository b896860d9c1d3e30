/*
 * Makes an entrance of one delayed call on unscaled time, built anew on each enable.
 */
#include "screens/appear/OnEnableParticlesPlayView.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void OnEnableParticlesPlayView::Load(engine::Fields& fields) {
    OnEnableView::Load(fields);
    fields.Read("StartDelay", _startDelay);
}

engine::Tween OnEnableParticlesPlayView::Appear(engine::Tweens& tweens) {
    // Looked up on enable, not when the delay ends; the call keeps a reference to the component.
    auto& particles = Object().RequireComponent<engine::ParticleSystem>();
    return tweens.DelayedCall(_startDelay, [&particles] { particles.Play(); }).SetUnscaled();
}

} // namespace game
