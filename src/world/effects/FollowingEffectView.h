#pragma once

#include "entities/EffectContext.h"
#include "world/effects/EffectView.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

/// Particles that go wherever their entity goes. There is one of each kind, which stays switched on and shows only
/// while it plays.
class FollowingEffectView : public EffectView, public IEffectPositionListener {
public:
    void RegisterEntity(EffectEntity& entity) { entity.AddEffectPositionListener(*this); }
    void OnPosition(EffectEntity& entity, engine::Vec3 value) override;

    /// Switches it on, with every particle system set to emit for this many seconds when played.
    void Prepare(float duration);
    void PlayParticles();
    /// Also removes the particles that are alive.
    void ResetParticles();

    void Construct(engine::Container& container) override;

private:
    engine::ParticleSystem* _particleSystem = nullptr;
};

} // namespace game
