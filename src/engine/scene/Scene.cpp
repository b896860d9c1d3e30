/*
 * Keeps the objects in one flat list that owns them, while their links form a tree below a hidden
 * root. A scene file goes through `Load`, which builds the tree with the root switched off, and
 * then `Wake`, which constructs the components and switches the root on. `Run` starts queued
 * components and then walks the list of one hook. Destroyed objects stay in the flat list until
 * `FreeDestroyed`, so the raw pointers in the hook lists stay valid during a run.
 */
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/data/AssetError.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

// Indexed by the value of the `FrameHook`, so the order here must be that of the enumeration.
constexpr std::array HookMethods = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};

} // namespace

Scene::Scene(Engine& engine) : _engine(engine), _root(engine, "", 0) {
    // Switches the root on; an object below it can only be active while its parent is.
    _root.RefreshActivity();
}

void Scene::Clear() {
    // Emptied first, so that `Unload` spares nothing.
    _kept.clear();
    Unload();
    FreeDestroyed();
}

SceneObject& Scene::Require(std::string_view path) {
    SceneObject* object = _root.Find(path);
    if (!object)
        throw AssetError(fmt::format("the scene has no object {}", path));
    return *object;
}

SceneObject* Scene::FindActive(std::string_view name) {
    // Goes by the order of creation, not by that of the hierarchy.
    const auto found = std::ranges::find_if(
        _objects, [name](const auto& object) { return object->IsActiveInHierarchy() && object->Name() == name; });
    return found == _objects.end() ? nullptr : found->get();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& object = MakeObject(std::move(name), parent);
    object.RefreshActivity();
    return object;
}

SceneObject& Scene::Instantiate(Template source, std::string name, SceneObject* parent, bool isActive) {
    SceneObject& object = MakeObject(std::move(name), parent);
    // While held, the object reads as inactive, so nothing in the copy wakes before its data is
    // loaded and its components are constructed.
    object._isHeld = true;
    SceneLoader(_engine).Load(object, *source.Data);
    // Both have to agree: a template that is switched off stays off even when the caller passes
    // true.
    object._isActive &= isActive;
    Construct(object);
    object._isHeld = false;
    object.RefreshActivity();
    return object;
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    // `Unload` looks only at the direct children of the root, so a kept object has to be one of
    // them.
    object.SetParent(nullptr);
    _kept.emplace_back(object);
}

void Scene::Load(Template source) {
    // With the root reading as inactive, nothing below it can wake, whatever is switched during the set-up.
    _root._isActiveInHierarchy = false;
    SceneLoader(_engine).Load(_root, *source.Data);
}

void Scene::Wake() {
    Construct(_root);
    _root.RefreshActivity();
}

void Scene::Unload() {
    // Walks a copy, because `Destroy` takes the object out of the root's children.
    for (SceneObject* object : std::vector(_root.Children())) {
        if (std::ranges::count(_kept, object, &Ref<SceneObject>::Get) == 0)
            object->Destroy();
    }
}

void Scene::Run(FrameHook hook) {
    StartNewComponents();
    // Done after the starts, which may stop components, and before the walk, which relies on fixed
    // positions.
    UnlistStopped(hook);
    const auto index = static_cast<std::size_t>(hook);
    // Hooks may list further components and make the vector grow. Going by index survives that,
    // and the count taken beforehand leaves the newcomers to the next run.
    for (std::size_t i = 0, count = _listed[index].size(); i < count; ++i) {
        Component& component = *_listed[index][i];
        // A hook called earlier in this walk may have stopped it.
        if (component._isRunning)
            (component.*HookMethods[index])();
    }
}

void Scene::FreeDestroyed() {
    if (!std::exchange(_hasDestroyedObjects, false))
        return;
    // The lists hold raw pointers, so stopped components leave them before their objects are
    // freed.
    for (const FrameHook hook : {FrameHook::FixedUpdate, FrameHook::Update, FrameHook::LateUpdate})
        UnlistStopped(hook);
    std::erase_if(_objects, [](const auto& object) { return !object->IsAlive(); });
}

SceneObject& Scene::MakeObject(std::string name, SceneObject* parent) {
    // Held by pointer, so references to objects survive the growth of the list. Ids begin at 1, as
    // the root has 0.
    auto& object = *_objects.emplace_back(std::make_unique<SceneObject>(_engine, std::move(name), _nextInstanceId++));
    object.LinkTo(parent ? parent : &_root);
    object.SetLayer(parent ? parent->Layer() : 0);
    return object;
}

void Scene::Construct(SceneObject& tree) {
    for (Component* component : tree.GetComponentsInChildren<Component>())
        component->EnsureConstructed(_engine.Container());
}

void Scene::Schedule(Component& component) {
    if (!component._isStarted)
        _unstarted.emplace_back(component);
    for (std::size_t hook = 0; hook < FrameHookCount; ++hook) {
        // A component that stopped and runs again before its list was tidied is still in it; a
        // second entry would call the hook twice.
        if (component._hooks[hook] && !component._listedHooks[hook])
            _listed[hook].push_back(&component);
    }
    component._listedHooks = component._hooks;
}

void Scene::StartNewComponents() {
    // The size is read anew in each round, as `Start` may queue more components.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // One that is not running leaves the queue unstarted, and `Schedule` can queue it again.
        // The exchange keeps a component that was queued twice from starting twice.
        if (component && component->_isRunning && !std::exchange(component->_isStarted, true))
            component->Start();
    }
    _unstarted.clear();
}

void Scene::UnlistStopped(FrameHook hook) {
    const auto index = static_cast<std::size_t>(hook);
    std::erase_if(_listed[index], [index](Component* component) {
        component->_listedHooks[index] = component->_isRunning;
        return !component->_isRunning;
    });
}

} // namespace engine
