#pragma once

#include <string>

#include "core/installers/CoreInstallerSettings.h"

namespace engine {
class Container;
class Engine;
} // namespace engine

namespace game {

/// The composition root: declares every signal and binds every service, record, pool, view and screen.
///
/// The order of the bindings is the order of the initialize steps and ticks, and reversed that of the dispose steps.
class CoreInstaller final {
public:
    using Settings = CoreInstallerSettings;

    /// Installs the whole game into a freshly loaded scene; hand it to `engine::Engine::Start`.
    static void Install(engine::Container& container);

    CoreInstaller(engine::Container& container, engine::Engine& engine, const Settings& settings);

    void InstallBindings();

private:
    void InitCoreSettings();

    engine::Container& _container;
    engine::Engine& _engine;
    const Settings& _settings;
    std::string _versionText;
};

} // namespace game
