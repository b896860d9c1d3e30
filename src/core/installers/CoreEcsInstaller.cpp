#include "core/installers/CoreEcsInstaller.h"

#include "core/installers/DiContainerExtensionsEcs.h"
#include "core/systems/ProjectSystemsModel.h"
#include "core/systems/SystemsSubscriber.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "entities/EventSystems.h"
#include "entities/IdHandler.h"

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
    const engine::Vec2 worldSize = 2 * _orthographicSize * engine::Vec2(device.Aspect(), 1);
    _container.Resolve<engine::Log>().Info("ScreenSize: {}. ScrrenSizeWorld: {}.", device.ScreenSize, worldSize);

    _container.BindCached<Contexts>();
    auto& contexts = _container.Resolve<Contexts>();
    contexts.Player().SetPlayer(true);
    contexts.Bonus().SetItemsMagnet(true);
    contexts.Game().SetLevelPathogensEradicate(0);
    contexts.Game().SetLevelPathogensEradicated(0);
    contexts.Game().SetInitRoadPosY(InitRoadHeightRate * _orthographicSize);
    contexts.Game().SetSize(worldSize);

    _container.BindAsIs(*contexts.Player().PlayerEntity());
    _container.BindCached<IdHandler>();
}

void CoreEcsInstaller::BindFeatures() {
    _container.BindSingle<SystemsExecutioner>();
    _container.BindSingle<SystemsSubscriber>();
    _container.BindCached<ISystemsModel, ProjectSystemsModel>();
    BindFeature<PreExecuteFeature>(_container);
    BindFeature<ExecuteFeature>(_container);
    _container.BindSingle<PlayerEventSystems>();
    _container.BindSingle<ObstacleEventSystems>();
    _container.BindSingle<ItemEventSystems>();
    _container.BindSingle<DiseaseEventSystems>();
    _container.BindSingle<BonusEventSystems>();
    _container.BindSingle<EffectEventSystems>();
}

void CoreEcsInstaller::BindSystems() {
    BindGameSystems();
    BindBonusSystems();
    BindGenericBeforePlayerSystems();
    BindPlayerSystems();
    BindGenericAfterPlayerSystems();
    BindEffectsSystems();
    BindCleanupSystems();
}

void CoreEcsInstaller::BindGameSystems() {}

void CoreEcsInstaller::BindBonusSystems() {}

void CoreEcsInstaller::BindGenericBeforePlayerSystems() {}

void CoreEcsInstaller::BindPlayerSystems() {}

void CoreEcsInstaller::BindGenericAfterPlayerSystems() {}

void CoreEcsInstaller::BindEffectsSystems() {}

void CoreEcsInstaller::BindCleanupSystems() {}

} // namespace game
