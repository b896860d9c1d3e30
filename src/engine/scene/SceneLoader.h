#pragma once

#include <vector>

#include "engine/data/DataNode.h"

namespace engine {

class Component;

/// Builds objects from JSON. Keys in lower case describe the object, the others name its components:
///
///     { "position": [0.6, 0], "rotation": 15, "scale": 2, "active": false, "layer": "Vehicle",
///       "SpriteRenderer": { "Sprite": "vehicles/wheels/standard" },
///       "CircleCollider": { "Radius": 0.3 }, "CircleCollider#2": { "Radius": 0.5, "Enabled": false },
///       "children": { "Hub": { ... } } }
///
/// An object that names no layer is on its parent's.
class SceneLoader final {
public:
    explicit SceneLoader(Engine& engine) : _engine(engine) {}

    /// Gives `object` its pose, components and children, and then loads every component, so references can point
    /// anywhere in the tree.
    void Load(SceneObject& object, const DataValue& data);

private:
    struct Unloaded {
        Component* Target;
        DataNode Data;
    };

    void Build(SceneObject& object, const DataValue& data);
    void AddComponent(SceneObject& object, const DataNode& data);

    Engine& _engine;
    std::vector<Unloaded> _unloaded;
};

} // namespace engine
