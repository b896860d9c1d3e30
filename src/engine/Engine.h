#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Device.h"
#include "engine/base/Log.h"

namespace engine {

class Assets;
class Audio;
class Clock;
class ComponentRegistry;
class Container;
class DataNode;
class Gestures;
class Input;
class Layers;
class Physics;
class Random;
class Renderer;
class Routines;
class Scene;
class Tweens;
class UserInterface;
class Storage;
class TextTables;

/// Everything that comes from outside. The same options, touches and frame times give the same game.
struct EngineOptions {
    std::string AssetsDirectory;
    std::string DataDirectory;
    std::uint64_t Seed = 0;
    engine::Device Device;
    Log::Sink LogSink;
};

/// One running game: owns the engine's systems and runs them frame by frame. Engines share nothing.
/// Every system below is also bound in the container, so a service takes only those that it needs.
class Engine final {
public:
    /// Binds the game's services. It runs for every scene, once the objects are loaded and before any of them wakes.
    using Installer = std::function<void(engine::Container&)>;

    explicit Engine(EngineOptions options);
    ~Engine();

    /// Loads a scene file, installs, creates the services, wakes the objects and runs the initialize steps.
    void Start(const std::string& sceneName, Installer installer);
    /// Replaces the scene and all services once this frame is over. `betweenScenes`, if given, runs when the old
    /// scene and its services are gone and before the new one is loaded.
    void RequestScene(std::string sceneName, std::function<void()> betweenScenes = {});
    const std::string& SceneName() const;
    /// Asks whoever runs the frames to stop after this one, as closing the window does.
    void RequestQuit();
    bool IsQuitRequested() const;

    /// Runs one frame that took `realSeconds`; `draw`, if given, is called when the frame is ready to be drawn.
    void RunFrame(float realSeconds, const std::function<void()>& draw = {});

    /// A JSON asset, ready to be read: `engine.Data("settings/road").As<RoadSettings>()`.
    DataNode Data(const std::string& name);

    const EngineOptions& Options() const;
    const engine::Device& Device() const;
    engine::Log& Log();
    engine::Clock& Clock();
    engine::Random& Random();
    engine::Assets& Assets();
    engine::Audio& Audio();
    engine::Storage& Storage();
    TextTables& Texts();
    engine::Layers& Layers();
    ComponentRegistry& Components();
    engine::Renderer& Renderer();
    engine::Physics& Physics();
    engine::Input& Input();
    engine::Gestures& Gestures();
    UserInterface& UI();
    engine::Routines& Routines();
    engine::Tweens& Tweens();
    engine::Scene& Scene();
    engine::Container& Container();

private:
    struct Systems;

    void LoadScene();
    void UnloadScene();
    void BindSystems();
    void RunPhysicsStep();

    std::unique_ptr<Systems> _systems;
};

} // namespace engine
