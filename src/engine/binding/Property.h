#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/binding/DataContext.h"

namespace engine {

class Sprite;

/// A member of a context that tells its bindings when it changes.
class Observable : public ContextMember {
public:
    /// As a condition it holds unless it is false, zero, empty or null.
    virtual bool IsSet() const = 0;

    Event<> Changed;
};

/// A named value of a context. Setting it updates whatever is bound to it at once, and a tween can move it.
template <class T>
class Property final : public Observable {
public:
    Property(DataContext& owner, std::string_view name, T initial = {}) : _value(std::move(initial)) {
        owner.Add(name, *this);
    }

    const T& Get() const { return _value; }

    void Set(T value) {
        if (value == _value)
            return;
        _value = std::move(value);
        Changed.Raise();
    }

    bool IsSet() const override { return _value != T{}; }

private:
    T _value;
};

using TextProperty = Property<std::string>;
using SpriteProperty = Property<const Sprite*>;

} // namespace engine
