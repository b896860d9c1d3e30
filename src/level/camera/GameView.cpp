/*
 * Starts and clears two particle effects in answer to hits, game over and revive. Load must come
 * first, since Construct and the signal handlers use the particle systems that it finds. The
 * syringe effect takes its timing from the settings once, in Construct, so a later change of the
 * syringe time does not reach it.
 */
#include "level/camera/GameView.h"

#include "core/signals/ContactSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/container/Container.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "level/GameControllerSettings.h"
#include "world/obstacles/ObstacleView.h"

namespace game {
namespace {

// As fractions of the time for which a syringe works.
constexpr float MinSyringeLifetime = 0.3f;
constexpr float MaxSyringeLifetime = 0.5f;

} // namespace

void GameView::Load(engine::Fields& fields) {
    fields.Require("SyringeEffectParticles", SyringeEffectParticles);
    fields.Require("ReanimationBackgroundParticles", ReanimationBackgroundParticles);
    fields.Read("ReanimationSound", _reanimationSound);
}

void GameView::Construct(engine::Container& container) {
    auto& signalBus = container.Resolve<engine::SignalBus>();
    _subscriptions.Add<SignalGamePlayerImpactObstacle>(signalBus, [this](const auto& hit) {
        // A syringe met by the flasher causes no dizziness.
        if (hit.PlayerPartType != PlayerPartType::Flasher && hit.ObstacleView->ObstacleType() == ObstacleType::Syringe)
            SyringeEffectParticles->Play();
    });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] {
        SyringeEffectParticles->StopAndClear();
        ReanimationBackgroundParticles->StopAndClear();
    });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, [this] {
        // Dizziness left from before the revive must not mix with the new effect. Nothing in this
        // view stops the revive particles again before the next game over.
        SyringeEffectParticles->StopAndClear();
        ReanimationBackgroundParticles->Play();
        _reanimationSound.Play(GetEngine().Audio());
    });
    container.Resolve<engine::Log>().Info("GameView->Construct");

    const float duration = container.Resolve<GameControllerSettings>().SyringeInverseDuration;
    // Ties the effect to the time for which the controls are reversed: at 3 seconds, a particle
    // lives between 0.9 and 1.5 seconds.
    SyringeEffectParticles->SetDuration(duration);
    SyringeEffectParticles->SetStartLifetime(duration * MinSyringeLifetime, duration * MaxSyringeLifetime);
}

} // namespace game
