#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Ref.h"

namespace engine {

/// How a tween reads and writes the value that it moves.
template <class T>
struct TweenValue {
    std::function<T()> Get;
    std::function<void(T)> Set;
    const Tracked* Target = nullptr; ///< What the value belongs to, if that can be destroyed.
};

template <class T>
inline constexpr bool IsTweenValue = false;
template <class T>
inline constexpr bool IsTweenValue<TweenValue<T>> = true;

/// A variable, which must outlive the tween.
template <class T>
TweenValue<T> ValueOf(T& variable) {
    return {[&variable] { return variable; }, [&variable](T value) { variable = value; }};
}

/// Anything with `Get` and `Set`, such as a screen's property.
template <class Property>
requires requires(Property& property) {
    property.Set(property.Get());
}
auto ValueOf(Property& property) {
    using T = std::decay_t<decltype(property.Get())>;
    return TweenValue<T>{[&property] { return property.Get(); }, [&property](T value) { property.Set(value); }};
}

/// A pair of methods: `ValueOf(camera, &Camera::Size, &Camera::SetSize)`.
template <class Owner, class Getter, class Setter>
auto ValueOf(Owner& owner, Getter get, Setter set) {
    using T = std::decay_t<std::invoke_result_t<Getter, Owner&>>;
    TweenValue<T> value{[&owner, get] { return (owner.*get)(); }, [&owner, set](T next) { (owner.*set)(next); }};
    if constexpr (std::is_base_of_v<Tracked, Owner>)
        value.Target = &owner;
    return value;
}

} // namespace engine
