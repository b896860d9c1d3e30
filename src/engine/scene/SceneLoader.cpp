/*
 * Builds a tree of objects from data in two passes. `Build` goes down the tree, setting poses,
 * attaching components and noting each with its data; `Load` then goes through these notes, when
 * every object that a path may lead to exists. The list of notes is not emptied, so a loader
 * serves one tree.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void ReadPose(Fields& fields, Transform& transform) {
    if (const auto position = fields.Take("position"))
        transform.SetLocalPosition(position->As<Vec3>());
    // A single number is the turn about z: 15 gives (0, 0, 15).
    if (const auto rotation = fields.Take("rotation"))
        transform.SetLocalEulers(rotation->IsNumber() ? Vec3(0, 0, rotation->As<float>()) : rotation->As<Vec3>());
    if (const auto scale = fields.Take("scale")) {
        // A number applies to all three axes, so 2 gives (2, 2, 2). Otherwise the factors start at
        // 1, so an axis that the reading leaves alone is not scaled to nothing.
        Vec3 factors(scale->IsNumber() ? scale->As<float>() : 1);
        if (!scale->IsNumber())
            ReadValue(*scale, factors);
        transform.SetLocalScale(factors);
    }
}

} // namespace

void SceneLoader::Load(SceneObject& object, const DataValue& data) {
    Build(object, data);
    for (const auto& [component, node] : _unloaded) {
        Fields fields(node);
        // Common to all components, so it is taken here, before the component reads its own
        // fields.
        if (const auto isEnabled = fields.Take("Enabled"))
            component->SetEnabled(isEnabled->As<bool>());
        component->Load(fields);
        fields.RejectUnknown();
    }
}

void SceneLoader::Build(SceneObject& object, const DataValue& data) {
    Fields fields(DataNode(data, _engine, &object));
    // Written directly, without a refresh, since the scene wakes the finished tree as a whole.
    fields.Read("active", object._isActive);
    // Has to precede the children, which copy the layer of their parent when they are made.
    if (const auto layer = fields.Take("layer"))
        object.SetLayer(_engine.Layers().IndexOf(*layer));
    ReadPose(fields, object.Transform());

    // Taken before the rest, which is read as components.
    const auto children = fields.Take("children");
    for (const DataNode& component : fields.TakeRest())
        AddComponent(object, component);
    if (!children)
        return;
    for (const DataNode& child : children->Entries())
        Build(_engine.Scene().MakeObject(child.Key(), &object), child.Value());
}

void SceneLoader::AddComponent(SceneObject& object, const DataNode& data) {
    const std::string_view name = data.Key();
    // The part from "#" on only keeps the keys apart: "CircleCollider#2" is cut at position 14 to
    // "CircleCollider". Without a "#" the whole name is used.
    const auto* entry = _engine.Components().Find(name.substr(0, name.find('#')));
    if (!entry)
        data.Fail("unknown component");
    _unloaded.push_back({&object.Attach(entry->Make(), entry->Hooks), data});
}

} // namespace engine
