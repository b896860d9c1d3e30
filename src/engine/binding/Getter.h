#pragma once

#include "engine/binding/ContextScope.h"
#include "engine/binding/Property.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Carries a value the other way: from the scene into the property that its field "Property" names.
template <class T>
class Getter : public Component, public ContextUser {
public:
    void Load(Fields& fields) override { fields.Require("Property", _path); }

    void Bind(const ContextScope& scope) final {
        _property = &scope.Require<Property<T>>(*_path);
        Push();
    }

protected:
    /// May be asked before `Construct`.
    virtual T Value() = 0;

    /// Writes the current value into the property.
    void Push() {
        if (_property)
            _property->Set(Value());
    }

private:
    std::optional<DataNode> _path;
    Property<T>* _property = nullptr;
};

/// Hands a context a component of its own object.
template <class T>
class ComponentGetter : public Getter<T*> {
private:
    T* Value() final { return &this->Object().template RequireComponent<T>(); }
};

} // namespace engine
