#pragma once

#include "engine/audio/SoundCue.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "world/View.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

/// The particles that fill the screen behind a run: dizziness after a syringe, and the joy of a revive, which has its
/// "ReanimationSound" too.
class GameView final : public View, public engine::Disposable {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Dispose() override { _subscriptions.Clear(); }

    engine::ParticleSystem* SyringeEffectParticles = nullptr;
    engine::ParticleSystem* ReanimationBackgroundParticles = nullptr;

private:
    engine::SoundCue _reanimationSound;
    engine::Subscriptions _subscriptions;
};

} // namespace game
