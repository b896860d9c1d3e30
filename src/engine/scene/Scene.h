#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns every object and runs the hooks of their components.
class Scene final {
public:
    explicit Scene(Engine& engine);

    /// The hidden parent of the top objects.
    SceneObject& Root() { return _root; }
    /// The object at a path from the top, such as "Cameras/Main". Throws `AssetError` when there is none.
    SceneObject& Require(std::string_view path);
    /// The first object of that name that is active, anywhere in the scene.
    SceneObject* FindActive(std::string_view name);
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

    /// An empty, active object.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// A copy of a template, with its components constructed, and woken unless it or the caller wants it inactive.
    SceneObject& Instantiate(Template source, std::string name, SceneObject* parent = nullptr, bool isActive = true);
    /// Moves an object to the top, where it outlives the loading of another scene.
    void KeepAcrossLoads(SceneObject& object);

    /// Builds the objects of a scene file. None of them wakes before `Wake`.
    void Load(Template source);
    /// Constructs every component that has not been constructed yet, then wakes those that are active.
    void Wake();
    /// Destroys every object that is not kept across loads.
    void Unload();
    /// Destroys and frees every object.
    void Clear();

    /// Starts the components that are new, then calls one hook of every running component that has it.
    void Run(FrameHook hook);
    void FreeDestroyed();

private:
    friend class Component;
    friend class SceneLoader;
    friend class SceneObject;

    SceneObject& MakeObject(std::string name, SceneObject* parent);
    void Construct(SceneObject& tree);
    void Schedule(Component& component);
    void StartNewComponents();
    void UnlistStopped(FrameHook hook);

    Engine& _engine;
    SceneObject _root;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Ref<SceneObject>> _kept;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Component*>, FrameHookCount> _listed;
    int _nextInstanceId = 1;
    bool _hasDestroyedObjects = false;
};

} // namespace engine
