/*
 * Prepares the entity contexts and then registers the features and systems that work on them. The
 * three steps of InstallBindings depend on their order: contexts are created and seeded first,
 * features then set up their empty factory lists, and the systems are appended to those lists. No
 * system is constructed while it is being bound; a feature makes its own when it is itself made.
 * Within a feature, the order of the calls below is the run order.
 */
#include "core/installers/CoreEcsInstaller.h"

#include "core/installers/DiContainerExtensionsEcs.h"
#include "core/systems/ProjectSystemsModel.h"
#include "core/systems/SystemsSubscriber.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "entities/EventSystems.h"
#include "entities/IdHandler.h"
#include "level/systems/effects/BoosterAreaEffectUpdateSystem.h"
#include "level/systems/effects/DiseaseImpactCountEffectSpawnSystem.h"
#include "level/systems/effects/EffectDestroyApplySystem.h"
#include "level/systems/effects/EffectDestroySystem.h"
#include "level/systems/effects/MultiDestroySystem.h"
#include "level/systems/effects/PlayerImpactDestroyApplySystem.h"
#include "level/systems/magnet/ItemsMagnetActivateSystem.h"
#include "level/systems/magnet/ItemsMagnetAffectApplySystem.h"
#include "level/systems/magnet/ItemsMagnetAffectedCleanupSystem.h"
#include "level/systems/magnet/ItemsMagnetAffectedMoveSystem.h"
#include "level/systems/magnet/ItemsMagnetEffectUpdateSystem.h"
#include "level/systems/magnet/ItemsMagnetResetApplySystem.h"
#include "level/systems/magnet/ItemsMagnetResetSystem.h"
#include "level/systems/movement/ChasePlayerSystem.h"
#include "level/systems/movement/MoveSystem.h"
#include "level/systems/movement/RotateSystem.h"
#include "level/systems/player/PlayerBodySyncSystem.h"
#include "level/systems/player/PlayerBoostAreaActivateSystem.h"
#include "level/systems/player/PlayerLevelCompleteStartMoveSystem.h"
#include "level/systems/player/PlayerMoveCorrectSystem.h"
#include "level/systems/player/PlayerSimulateRigidbodyStateSystem.h"
#include "level/systems/run/ElapsedDurationEndSystem.h"
#include "level/systems/run/ElapsedDurationUpdateSystem.h"
#include "level/systems/run/GameEventsDestroyApplySystem.h"
#include "level/systems/run/GameStartCountersResetSystem.h"
#include "level/systems/run/LevelCompleteSystem.h"
#include "level/systems/run/PathogensEradicatedCounterSystem.h"
#include "level/systems/run/ResetPlayerApplySystem.h"

namespace game {
namespace {

/// The road's height at the start, as a share of half the visible height.
constexpr float InitRoadHeightRate = -0.3f;

} // namespace

void CoreEcsInstaller::InstallBindings() {
    InitContexts();
    BindFeatures();
    BindSystems();
}

void CoreEcsInstaller::InitContexts() {
    const auto& device = _container.Resolve<engine::Device>();
    // The visible area in world units: the height is twice the orthographic size and the width is
    // that height times the aspect. With a size of 5 and an aspect of 0.5 this gives 5 by 10.
    const engine::Vec2 worldSize = 2 * _orthographicSize * engine::Vec2(device.Aspect(), 1);
    _container.Resolve<engine::Log>().Info("ScreenSize: {}. ScrrenSizeWorld: {}.", device.ScreenSize, worldSize);

    // Resolved right after binding, so that the starting values below are in place before a system
    // is made.
    _container.BindCached<Contexts>();
    auto& contexts = _container.Resolve<Contexts>();
    // The player flag has to be set before PlayerEntity() is dereferenced further down, since that
    // call looks for the entity that the flag marks.
    contexts.Player().SetPlayer(true);
    contexts.Bonus().SetItemsMagnet(true);
    contexts.Game().SetLevelPathogensEradicate(0);
    contexts.Game().SetLevelPathogensEradicated(0);
    // A share of half the height, so the road keeps its relative place at another camera size:
    // -0.3 times 5 gives -1.5.
    contexts.Game().SetInitRoadPosY(InitRoadHeightRate * _orthographicSize);
    contexts.Game().SetSize(worldSize);

    // Binds the player entity itself, so a class can ask for it directly without going through the
    // contexts. It refers to an entity inside Contexts, so it is valid only as long as that entity
    // is.
    _container.BindAsIs(*contexts.Player().PlayerEntity());
    _container.BindCached<IdHandler>();
}

void CoreEcsInstaller::BindFeatures() {
    _container.BindSingle<SystemsExecutioner>();
    _container.BindSingle<SystemsSubscriber>();
    _container.BindCached<ISystemsModel, ProjectSystemsModel>();
    // These two calls create the factory lists that BindPreExecuteSystem and BindExecuteSystem
    // look up. They must come before BindSystems, or there would be no list to append to.
    BindFeature<PreExecuteFeature>(_container);
    BindFeature<ExecuteFeature>(_container);
    // The event systems are bound as services of their own and do not enter the factory list of
    // either feature.
    _container.BindSingle<PlayerEventSystems>();
    _container.BindSingle<ObstacleEventSystems>();
    _container.BindSingle<ItemEventSystems>();
    _container.BindSingle<DiseaseEventSystems>();
    _container.BindSingle<BonusEventSystems>();
    _container.BindSingle<EffectEventSystems>();
}

// The sequence of these calls is the sequence of one execute pass: game state, magnet, movement,
// player, chase, effects, destruction, cleanup. A new system belongs where the data it reads has
// already been written in the same pass. Pre-execute systems go to a separate list, so their place
// among the execute systems has no effect.
void CoreEcsInstaller::BindSystems() {
    BindGameSystems();
    BindBonusSystems();
    BindGenericBeforePlayerSystems();
    BindPlayerSystems();
    BindGenericAfterPlayerSystems();
    BindEffectsSystems();
    // Placed after the groups above, so they have all had their turn with an entity in this pass
    // before this system runs. Only the cleanup group follows.
    BindExecuteSystem<MultiDestroySystem>(_container);
    BindCleanupSystems();
}

void CoreEcsInstaller::BindGameSystems() {
    BindExecuteSystem<GameStartCountersResetSystem>(_container);
    BindExecuteSystem<ResetPlayerApplySystem>(_container);
    BindExecuteSystem<GameEventsDestroyApplySystem>(_container);
    // The counter runs directly before LevelCompleteSystem, so a count changed in this pass is
    // there for that system without waiting for the next one.
    BindExecuteSystem<PathogensEradicatedCounterSystem>(_container);
    BindExecuteSystem<LevelCompleteSystem>(_container);
}

// The matching cleanup is not in this group. It is bound last of all, so the marks of affected
// items remain readable for the player and effect systems in between.
void CoreEcsInstaller::BindBonusSystems() {
    BindExecuteSystem<ItemsMagnetActivateSystem>(_container);
    BindExecuteSystem<ItemsMagnetAffectApplySystem>(_container);
    BindExecuteSystem<ItemsMagnetAffectedMoveSystem>(_container);
    BindExecuteSystem<ItemsMagnetResetApplySystem>(_container);
    BindExecuteSystem<ItemsMagnetResetSystem>(_container);
}

void CoreEcsInstaller::BindGenericBeforePlayerSystems() {
    // The first two calls fill the pre-execute list and the other two the execute list. What
    // matters is the order inside each pair: the duration is updated before its end is tested, and
    // moving comes before rotating.
    BindPreExecuteSystem<ElapsedDurationUpdateSystem>(_container);
    BindPreExecuteSystem<ElapsedDurationEndSystem>(_container);
    BindExecuteSystem<MoveSystem>(_container);
    BindExecuteSystem<RotateSystem>(_container);
}

// These run after MoveSystem and RotateSystem, so they start from positions already advanced in
// this pass. PlayerBodySyncSystem closes the group and therefore comes after the correction and
// the simulated state.
void CoreEcsInstaller::BindPlayerSystems() {
    BindExecuteSystem<PlayerMoveCorrectSystem>(_container);
    BindExecuteSystem<PlayerBoostAreaActivateSystem>(_container);
    BindExecuteSystem<PlayerLevelCompleteStartMoveSystem>(_container);
    BindExecuteSystem<PlayerSimulateRigidbodyStateSystem>(_container);
    BindExecuteSystem<PlayerBodySyncSystem>(_container);
}

// Kept apart from MoveSystem on purpose of order: chasing runs once the player systems are done,
// and so works with the player's state of this pass, not of the one before.
void CoreEcsInstaller::BindGenericAfterPlayerSystems() {
    BindExecuteSystem<ChasePlayerSystem>(_container);
}

// Within the group, EffectDestroyApplySystem precedes EffectDestroySystem, and both precede the
// two update systems. The magnet effect update also comes after the whole magnet group bound
// earlier.
void CoreEcsInstaller::BindEffectsSystems() {
    BindExecuteSystem<DiseaseImpactCountEffectSpawnSystem>(_container);
    BindExecuteSystem<EffectDestroyApplySystem>(_container);
    BindExecuteSystem<EffectDestroySystem>(_container);
    BindExecuteSystem<ItemsMagnetEffectUpdateSystem>(_container);
    BindExecuteSystem<BoosterAreaEffectUpdateSystem>(_container);
    BindExecuteSystem<PlayerImpactDestroyApplySystem>(_container);
}

// The end of the execute list. A system added behind this one would no longer find what the
// cleanup has removed.
void CoreEcsInstaller::BindCleanupSystems() {
    BindExecuteSystem<ItemsMagnetAffectedCleanupSystem>(_container);
}

} // namespace game
