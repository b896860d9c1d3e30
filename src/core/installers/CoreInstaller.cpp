/*
 * Assembles the game in a container: settings first, then signals, then the bindings, with the
 * entity systems at the end. Install is the entry point, and the version text read on the way is
 * passed on to the core bindings. Many of the steps resolve what an earlier one bound, so they
 * can't be reordered freely.
 */
#include "core/installers/CoreInstaller.h"

#include "core/installers/CoreBindings.h"
#include "core/installers/CoreEcsInstaller.h"
#include "core/installers/CoreSettingsInstaller.h"
#include "core/installers/GameBindings.h"
#include "core/installers/MenuBindings.h"
#include "core/installers/SceneBindings.h"
#include "core/installers/SignalDeclarations.h"
#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "level/camera/MainCameraView.h"

namespace game {
namespace {

constexpr int TweensCapacity = 2500;
constexpr int SequencesCapacity = 1000;

} // namespace

void CoreInstaller::Install(engine::Container& container) {
    // The settings must be bound before the next line, because making a CoreInstaller takes
    // CoreInstallerSettings from the container.
    container.Make<CoreSettingsInstaller>()->InstallBindings();
    container.Make<CoreInstaller>()->InstallBindings();
}

CoreInstaller::CoreInstaller(engine::Container& container, engine::Engine& engine, const Settings& settings)
    : _container(container), _engine(engine), _settings(settings) {
    _engine.Log().Info("CoreInstaller->Construct");
}

void CoreInstaller::InstallBindings() {
    _engine.Log().Info("CoreInstaller->InstallBindings");
    InitCoreSettings();

    auto& signalBus = _container.Resolve<engine::SignalBus>();
    // All signals are declared before the first class is bound, so a class made during the
    // bindings already finds them.
    DeclareCoreSignals(signalBus);
    DeclareGameSignals(signalBus);
    DeclareMenuSignals(signalBus);

    BindCoreClasses(_container, _versionText);
    BindGameClasses(_container);
    BindMenuClasses(_container);
    BindSceneObjects(_container);
    // The camera is resolved at this point to get its size, so MainCameraView has to be bound by
    // now.
    CoreEcsInstaller(_container, _container.Resolve<MainCameraView>().Camera().OrthographicSize()).InstallBindings();
}

void CoreInstaller::InitCoreSettings() {
    if (const auto version = _engine.Assets().ReadText("version.txt")) {
        // Keeps the first line only: in "1.4.2" followed by a line break the break is found at 5,
        // and five characters remain. Without a break the search gives npos and the whole text is
        // kept.
        _versionText = version->substr(0, version->find_first_of("\r\n"));
        _engine.Log().Info("Version: {}", _versionText);
    } else {
        // A missing file does not stop the start; the version text stays empty.
        _engine.Log().Error("[CoreInstaller] Initialize error : not found version.txt in Resources");
    }
    // Applied after the version has been read, so the version or its error is still logged when
    // the setting turns logging off.
    _engine.Log().SetEnabled(_settings.IsLoggsEnabled);
    _engine.Tweens().SetCapacity(TweensCapacity, SequencesCapacity);
}

} // namespace game
