/*
 * Owns the engine's systems and fixes the order in which they work. Most live as long as the
 * engine, while the signal bus, the container and the scene's contents are rebuilt for every
 * scene. A frame goes from input through physics steps, services, components, tweens and routines
 * to layout and drawing, then commits storage and frees destroyed objects. A requested scene
 * change waits until after that, when nothing in the frame uses the old scene any more. `Start`
 * must come before the first frame, which needs the container.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/container/Container.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routines.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Storage.h"
#include "engine/text/TextTables.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UserInterface.h"

namespace engine {
namespace {

// Turns the segment into the origin, direction and length that the raycast takes. The result
// points to the object that was hit but does not own it.
std::optional<ParticleCollision> CastParticleRay(Physics& physics, Vec2 from, Vec2 to, LayerMask layers) {
    const auto hit = physics.Raycast(from, to - from, glm::distance(from, to), layers);
    return hit ? std::optional(ParticleCollision{hit->Point, hit->Normal, &hit->Collider.Object()}) : std::nullopt;
}

} // namespace

/// In the order in which they depend on each other. The scene comes last: its components use all the rest.
struct Engine::Systems {
    // The engine's own pointer to this struct is not set until all members are built, so a
    // member's constructor may keep this reference but must not call the engine's accessors
    // through it.
    Engine& Owner;
    EngineOptions Options;
    engine::Log Log{Options.LogSink};
    engine::Clock Clock;
    engine::Random Random{Options.Seed};
    engine::Assets Assets{Options.AssetsDirectory};
    engine::Audio Audio{Clock, Random};
    engine::Storage Storage{Options.DataDirectory, Log};
    TextTables Texts{Assets, Options.Device.Language};
    engine::Layers Layers;
    ComponentRegistry Components;
    engine::Renderer Renderer{Assets, Options.Device.ScreenSize};
    engine::Physics Physics;
    engine::Input Input;
    engine::Gestures Gestures{Options.Device.ScreenUnitsPerInch};
    UserInterface UI;
    engine::Routines Routines{Clock};
    engine::Tweens Tweens{Clock, Random};

    std::unique_ptr<SignalBus> Signals;
    std::unique_ptr<engine::Container> Container;
    engine::Scene Scene{Owner};

    Installer Install;
    std::string SceneName;
    bool IsSceneRequested = false;
    std::function<void()> BetweenScenes;
    bool IsQuitRequested = false;
};

// Gives values to the first two members only; the others follow from their default initializers in
// the order of declaration. A new member must therefore not go ahead of these two.
Engine::Engine(EngineOptions options) : _systems(new Systems{*this, std::move(options)}) {
    Layers().Load(Data("settings/layers"));
    AddRenderComponents(Components());
    AddUIComponents(Components());
    AddPhysicsComponents(Components());
    Physics().Configure(Data("settings/physics").As<PhysicsSettings>());
    Renderer().ParticleRays = std::bind_front(CastParticleRay, std::ref(Physics()));
    ReadValue(Data("audio/audio"), Audio());
}

// Runs while the systems still exist, because unloading reaches them through the accessors.
Engine::~Engine() {
    UnloadScene();
    Scene().Clear();
}

// The installer is kept, because every later scene change calls it again.
void Engine::Start(const std::string& sceneName, Installer installer) {
    _systems->Install = std::move(installer);
    _systems->SceneName = sceneName;
    LoadScene();
}

// Only notes the request, but `SceneName()` returns the new name at once. A second request in the
// same frame replaces the first together with its callback.
void Engine::RequestScene(std::string sceneName, std::function<void()> betweenScenes) {
    _systems->SceneName = std::move(sceneName);
    _systems->BetweenScenes = std::move(betweenScenes);
    _systems->IsSceneRequested = true;
}

void Engine::RequestQuit() {
    _systems->IsQuitRequested = true;
}

bool Engine::IsQuitRequested() const {
    return _systems->IsQuitRequested;
}

void Engine::RunFrame(float realSeconds, const std::function<void()>& draw) {
    // The reference holds for the whole frame, as the container is replaced only in the last step
    // below.
    Lifecycle& lifecycle = Container().Lifecycle();
    Clock().BeginFrame(realSeconds);
    Input().BeginFrame();
    UI().RouteTouches(Input());

    // The clock decides how many steps this frame gets, which may be none or several.
    while (Clock().NextPhysicsStep())
        RunPhysicsStep();
    Physics().ShowBodies(Clock().TimeSincePhysicsStep());

    // Takes unscaled time, so gestures go on being timed while the game's time scale is 0.
    Gestures().Update(Input().Touches(), Clock().UnscaledDeltaTime());
    lifecycle.Tick();
    Scene().Run(FrameHook::Update);
    Tweens().Update();
    Routines().ResumeAfterUpdate();

    lifecycle.LateTick();
    Scene().Run(FrameHook::LateUpdate);
    Tweens().LateUpdate();
    Physics().LiftRigsOntoGround();

    // Follows the late updates, so the layout takes in what they changed before anything is drawn.
    UI().UpdateLayout();
    if (draw)
        draw();

    Routines().ResumeAtEndOfFrame();
    // Follows the end-of-frame routines, so what they stored is part of this commit.
    Storage().Commit();
    Scene().FreeDestroyed();
    // The flag is cleared before the change begins, so a request made while the new scene
    // initializes stays set and is served at the end of the next frame.
    if (std::exchange(_systems->IsSceneRequested, false)) {
        UnloadScene();
        // Moved out before the call, so the callback runs once and may be replaced by a new
        // request while it runs.
        if (const auto betweenScenes = std::exchange(_systems->BetweenScenes, {}))
            betweenScenes();
        LoadScene();
    }
}

// The physics step comes last, so it works with what services, components and tweens have set for
// it.
void Engine::RunPhysicsStep() {
    Physics().BeginStep();
    Container().Lifecycle().FixedTick();
    Scene().Run(FrameHook::FixedUpdate);
    Tweens().FixedUpdate();
    Physics().Step();
}

void Engine::LoadScene() {
    // The clock outlives the scene, so without this a scene left while paused would hand its time
    // scale to the next one.
    Clock().SetTimeScale(1);
    // The bus must exist before the systems are bound, since it is bound with them.
    _systems->Signals = std::make_unique<SignalBus>(Log());
    _systems->Container = std::make_unique<engine::Container>();
    BindSystems();
    Scene().Load({&Assets().Data(SceneName())});
    _systems->Install(Container());
    // Services are created before the objects wake, so that a waking component finds them in
    // place.
    Container().CreateSingles();
    Scene().Wake();
    Container().Lifecycle().Initialize();
    Assets().ForgetSources();
}

// The objects are switched off while their services still exist, and the services go while the objects' memory does.
void Engine::UnloadScene() {
    // Without a container no scene has been loaded, as when the engine is destroyed before
    // `Start`.
    if (!_systems->Container)
        return;
    Tweens().Clear();
    Container().Lifecycle().Dispose();
    Scene().Unload();
    Routines().Clear();
    // Cleared a second time, because dispose steps and objects being switched off can start new
    // tweens, which must not outlast their targets.
    Tweens().Clear();
    Audio().Reset();
    _systems->Container.reset();
    Scene().FreeDestroyed();
    // The bus outlives the services and the objects, which may still unsubscribe while they are
    // destroyed.
    _systems->Signals.reset();
}

void Engine::BindSystems() {
    // Every scene has a new container, so the long-lived systems are bound again on each load.
    // They are passed by reference and stay the engine's own.
    const auto bind = [this](auto&... systems) { (Container().BindAsIs(systems), ...); };
    bind(*this, Device(), Log(), Clock(), Random(), Assets(), Layers(), Scene(), Routines(), *_systems->Signals);
    bind(Tweens(), Physics());
    bind(Renderer(), Renderer().Sprites(), UI());
    bind(Storage(), Storage().Preferences(), Storage().SignedPreferences(), Texts());
    bind(Input(), Gestures(), Audio());
}

DataNode Engine::Data(const std::string& name) {
    return {Assets().Data(name), *this};
}

// clang-format off
const std::string& Engine::SceneName() const { return _systems->SceneName; }
const EngineOptions& Engine::Options() const { return _systems->Options; }
const Device& Engine::Device() const { return _systems->Options.Device; }
Log& Engine::Log() { return _systems->Log; }
Clock& Engine::Clock() { return _systems->Clock; }
Random& Engine::Random() { return _systems->Random; }
Assets& Engine::Assets() { return _systems->Assets; }
Audio& Engine::Audio() { return _systems->Audio; }
Storage& Engine::Storage() { return _systems->Storage; }
TextTables& Engine::Texts() { return _systems->Texts; }
Layers& Engine::Layers() { return _systems->Layers; }
ComponentRegistry& Engine::Components() { return _systems->Components; }
Renderer& Engine::Renderer() { return _systems->Renderer; }
UserInterface& Engine::UI() { return _systems->UI; }
Physics& Engine::Physics() { return _systems->Physics; }
Input& Engine::Input() { return _systems->Input; }
Gestures& Engine::Gestures() { return _systems->Gestures; }
Routines& Engine::Routines() { return _systems->Routines; }
Tweens& Engine::Tweens() { return _systems->Tweens; }
Scene& Engine::Scene() { return _systems->Scene; }
// Valid only while a scene is loaded. A reference to the container must not be kept across a scene
// change, unlike one to the systems above, which stay in place as long as the engine.
Container& Engine::Container() { return *_systems->Container; }
// clang-format on

} // namespace engine
