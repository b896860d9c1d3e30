#pragma once

namespace engine {
class Container;
} // namespace engine

namespace game {

/// Seeds the entity world and binds it with its systems. It is the last installer, so the systems tick last.
class CoreEcsInstaller final {
public:
    /// `orthographicSize` is the main camera's: half the visible height in world units.
    CoreEcsInstaller(engine::Container& container, float orthographicSize)
        : _container(container), _orthographicSize(orthographicSize) {}

    void InstallBindings();

private:
    void InitContexts();
    void BindFeatures();

    /// The systems run in the order in which they are bound.
    void BindSystems();
    void BindGameSystems();
    void BindBonusSystems();
    void BindGenericBeforePlayerSystems();
    void BindPlayerSystems();
    void BindGenericAfterPlayerSystems();
    void BindEffectsSystems();
    void BindCleanupSystems();

    engine::Container& _container;
    float _orthographicSize;
};

} // namespace game
