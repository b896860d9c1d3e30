/*
 * Publishes each collision report of its particle system on the signal bus. The signal carries
 * only a pointer to the reported collisions, so a listener must copy what it needs beyond the
 * call.
 */
#include "world/obstacles/flying/ObstacleSyringeBloodParticlesView.h"

#include "core/signals/ContactSignals.h"
#include "engine/container/Container.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/signals/SignalBus.h"

namespace game {

void ObstacleSyringeBloodParticlesView::Construct(engine::Container& container) {
    View::Construct(container);
    auto& signalBus = container.Resolve<engine::SignalBus>();
    _onCollided = Object().RequireComponent<engine::ParticleSystem>().Collided.Listen(
        [&signalBus](const auto& collisions) { signalBus.Publish(SignalGamePlayerImpactSyringeBlood{&collisions}); });
}

} // namespace game
