#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/binding/ContextScope.h"
#include "engine/scene/Component.h"

namespace engine {

class Observable;

/// Makes its object show properties of a context. Each field names what is driven, and the property that drives it:
///
///     "Bindings": { "Active": ["IsShow", "!IsLocked"], "Text": "TextPrice", "Animator": { "IsOpen": "IsSelected" } }
///
/// `Active`, `Interactable` and `Touchable` take a condition: a property, "!" and a property, or a list of those that
/// must all hold.
/// `Text`, `Sprite`, `Color`, `Alpha`, `Fill`, `Position`, `Rotation`, `Scale` and `Size` take a property of that kind.
/// `Value` ties a slider to a number, both ways. `Animator` maps parameters to properties.
class Bindings final : public Component, public ContextUser {
public:
    void Load(Fields& fields) override;
    void Bind(const ContextScope& scope) override;

private:
    void Connect(const DataNode& field, const ContextScope& scope);
    void ConnectSlider(const DataNode& path, const ContextScope& scope);
    void ConnectAnimator(const DataNode& parameters, const ContextScope& scope);
    void FollowCondition(const DataNode& condition, const ContextScope& scope, std::function<void(bool)> show);
    template <class T, class Show>
    void Follow(const DataNode& path, const ContextScope& scope, Show show);
    template <class T>
    T& Target(const DataNode& field) const;

    std::vector<DataNode> _fields;
    std::vector<Connection> _connections;
};

} // namespace engine
