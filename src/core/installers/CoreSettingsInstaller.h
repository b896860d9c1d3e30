#pragma once

namespace engine {
class Container;
class Engine;
} // namespace engine

namespace game {

/// Reads the settings from assets/settings and binds each under its own type.
class CoreSettingsInstaller final {
public:
    CoreSettingsInstaller(engine::Container& container, engine::Engine& engine)
        : _container(container), _engine(engine) {}

    void InstallBindings();

private:
    template <class Settings>
    void Bind(const char* assetName);

    engine::Container& _container;
    engine::Engine& _engine;
};

} // namespace game
