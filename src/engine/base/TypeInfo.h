#pragma once

#include <string_view>
#include <type_traits>

namespace engine {

/// Identifies a type by the address of its record. Unlike `typeid`, it also works for types that are only declared.
struct TypeInfo {
    std::string_view Name; ///< Without its namespace.
};

using TypeId = const TypeInfo*;

namespace detail {

template <class T>
constexpr auto NameOf() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name.remove_suffix(1);
    const std::size_t scope = name.find("::");
    return scope < name.find('<') ? name.substr(scope + 2) : name;
}

template <class T>
inline constexpr TypeInfo InfoOf{NameOf<T>()};

} // namespace detail

template <class T>
constexpr TypeId TypeOf() {
    return &detail::InfoOf<std::remove_cv_t<T>>;
}

template <class T>
constexpr std::string_view TypeName() {
    return TypeOf<T>()->Name;
}

} // namespace engine
