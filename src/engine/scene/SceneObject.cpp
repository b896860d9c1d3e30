/*
 * Links objects into a tree, follows paths through it and passes changes of activity down. An
 * object's flag in the hierarchy follows from its own switch, the hold and its parent's flag;
 * after a change the flags of the subtree are settled first and its components refreshed second.
 * Destroying switches the tree off, expires it and unlinks it, and leaves the freeing to the
 * scene.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/data/AssetError.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name, int instanceId)
    : _engine(engine), _name(std::move(name)), _instanceId(instanceId) {}

std::string SceneObject::Path() const {
    // A wheel below a top object "Body" gives "/Body/Wheel", which `Find` accepts from anywhere.
    // The hidden root is left out, as `Parent` does not return it.
    return (Parent() ? Parent()->Path() : "") + '/' + _name;
}

void SceneObject::SetActive(bool isActive) {
    if (isActive != std::exchange(_isActive, isActive))
        RefreshActivity();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    // Read before the link changes, since the world pose is worked out through the parent.
    const Vec3 position = _transform.Position();
    const float angle = _transform.Angle();
    const Vec3 scale = _transform.WorldScale();
    LinkTo(parent ? parent : &_engine.Scene().Root());
    if (keepWorldPose) {
        _transform.SetPosition(position);
        _transform.SetAngle(angle);
        const Vec3 parentScale = parent ? parent->Transform().WorldScale() : Vec3(1);
        // Under a parent scaled by 4, a world scale of 2 becomes a local 0.5. If the parent has a
        // zero axis, no factor can restore the scale, and the local one stays.
        if (parentScale.x != 0 && parentScale.y != 0 && parentScale.z != 0)
            _transform.SetLocalScale(scale / parentScale);
    }
    // Components hear of the new parent before the change of activity that it may bring.
    AnnounceReparenting();
    RefreshActivity();
}

void SceneObject::AnnounceReparenting() const {
    for (Component* component : GetComponentsInChildren<Component>())
        component->OnReparented();
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.starts_with('/'))
        return _engine.Scene().Root().Find(path.substr(1));
    // Takes one step and leaves the rest to the object it leads to: "Body/Wheel" gives "Body", and
    // the search goes on from there with "Wheel".
    const std::string_view step = path.substr(0, path.find('/'));
    SceneObject* next = this;
    if (step == "..") {
        // For a top object this is the hidden root, so "../Door" finds another top object. From
        // the root itself it is null.
        next = _parent;
    } else if (step != ".") {
        const auto child = std::ranges::find(_children, step, &SceneObject::Name);
        next = child == _children.end() ? nullptr : *child;
    }
    return next && step.size() < path.size() ? next->Find(path.substr(step.size() + 1)) : next;
}

void SceneObject::Destroy() {
    if (!IsAlive())
        return;
    // The hold switches the tree off while it is still linked and alive, so components stop before
    // their references go stale.
    _isHeld = true;
    RefreshActivity();
    // Comes before the unlinking and covers the descendants, so that `FreeDestroyed` frees them
    // together with this object.
    ExpireTree();
    LinkTo(nullptr);
    _engine.Scene()._hasDestroyedObjects = true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, std::bitset<FrameHookCount> hooks) {
    // Neither constructs nor wakes the component, so the loader can give it its data first.
    component->_object = this;
    component->_hooks = hooks;
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::AttachAndWake(std::unique_ptr<Component> component, std::bitset<FrameHookCount> hooks) {
    Component& attached = Attach(std::move(component), hooks);
    attached.EnsureConstructed(_engine.Container());
    attached.Refresh();
    return attached;
}

void SceneObject::LinkTo(SceneObject* parent) {
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent)
        _parent->_children.push_back(this);
    // The world matrix was worked out with the old parent.
    _transform.Invalidate();
}

// The whole tree learns of the change before any hook runs, so a hook never sees it half switched.
void SceneObject::RefreshActivity() {
    if (RefreshFlags())
        RefreshComponents();
}

bool SceneObject::RefreshFlags() {
    const bool isActive = _isActive && !_isHeld && (!_parent || _parent->_isActiveInHierarchy);
    // The flags below depend on this one, so if it stays the same, the descent can end here.
    if (isActive == std::exchange(_isActiveInHierarchy, isActive))
        return false;
    for (SceneObject* child : _children)
        child->RefreshFlags();
    return true;
}

void SceneObject::RefreshComponents() {
    // Goes by index and reads the size anew, because a hook may add components during the walk.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Refresh();
    // A copy, as a hook may also move or destroy children.
    for (SceneObject* child : std::vector(_children))
        child->RefreshComponents();
}

void SceneObject::ExpireTree() {
    if (!IsAlive())
        return;
    Expire();
    _transform.Expire();
    for (const auto& component : _components)
        component->Destroy();
    for (SceneObject* child : std::vector(_children))
        child->ExpireTree();
}

void SceneObject::FailMissing(std::string_view component) const {
    throw AssetError(fmt::format("the scene object {} needs a {}", Path(), component));
}

void ReadValue(const DataNode& node, SceneObject*& object) {
    // Data without an owner is followed from the root.
    SceneObject& start = node.Owner() ? *node.Owner() : node.GetEngine().Scene().Root();
    object = start.Find(node.Text());
    if (!object)
        node.Fail(fmt::format("\"{}\" leads to no object from {}", node.Text(), start.Path()));
}

void ReadValue(const DataNode& node, Transform*& transform) {
    // Goes through the object overload, so a path that leads nowhere fails in the same way.
    transform = &node.As<SceneObject*>()->Transform();
}

void FailReference(const DataNode& node, std::string_view component) {
    node.Fail(fmt::format("the object \"{}\" has no {}", node.Text(), component));
}

} // namespace engine
