#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/TypeInfo.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A node of the scene: a name, a transform, components and children. The scene makes and owns it.
/// Searches take in inactive objects too, and begin with the object itself.
class SceneObject final : public Tracked {
public:
    SceneObject(Engine& engine, std::string name, int instanceId);

    Engine& GetEngine() const { return _engine; }
    const std::string& Name() const { return _name; }
    /// The names from the top of the scene down to it, for messages.
    std::string Path() const;
    int InstanceId() const { return _instanceId; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    engine::Transform& Transform() { return _transform; }
    const engine::Transform& Transform() const { return _transform; }

    /// Its own switch.
    bool IsActive() const { return _isActive; }
    /// It and all its ancestors are switched on, and the scene has let it wake.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Null at the top of the scene.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Makes it the last child of `parent`, or with null a top object.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    /// Follows a path such as "Body/Wheel", "../Door" or "."; one that begins with "/" starts at the top of the scene.
    SceneObject* Find(std::string_view path);

    /// Switches it and its descendants off and makes every `Ref` to them stale. They are freed when the frame ends.
    void Destroy();

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Adds a component that needs no data; it is constructed and woken at once.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AttachAndWake(std::make_unique<T>(), FrameHooksOf<T>()));
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// Throws `AssetError` when there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component)
            FailMissing(TypeName<T>());
        return *component;
    }

    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !_parent ? component : _parent->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren() const {
        T* component = GetComponent<T>();
        for (auto child = _children.begin(); !component && child != _children.end(); ++child)
            component = (*child)->GetComponentInChildren<T>();
        return component;
    }

    /// Depth first, in the order of the children.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

private:
    friend class Scene;
    friend class SceneLoader;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        for (const SceneObject* child : _children)
            child->Collect(found);
    }

    Component& Attach(std::unique_ptr<Component> component, std::bitset<FrameHookCount> hooks);
    Component& AttachAndWake(std::unique_ptr<Component> component, std::bitset<FrameHookCount> hooks);
    void LinkTo(SceneObject* parent);
    void AnnounceReparenting() const;
    void RefreshActivity();
    bool RefreshFlags();
    void RefreshComponents();
    void ExpireTree();
    [[noreturn]] void FailMissing(std::string_view component) const;

    Engine& _engine;
    std::string _name;
    int _instanceId;
    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isHeld = false; ///< Kept from waking: it is still being set up, or being destroyed.
    engine::Transform _transform{*this};
    SceneObject* _parent = nullptr; ///< For a top object, the scene's hidden root.
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

/// In data, a reference to an object, a transform or a component is the path to the object from the one being read.
void ReadValue(const DataNode& node, SceneObject*& object);
void ReadValue(const DataNode& node, Transform*& transform);
[[noreturn]] void FailReference(const DataNode& node, std::string_view component);

template <std::derived_from<Component> T>
void ReadValue(const DataNode& node, T*& component) {
    component = node.As<SceneObject*>()->GetComponent<T>();
    if (!component)
        FailReference(node, TypeName<T>());
}

} // namespace engine
