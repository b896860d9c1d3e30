#pragma once

#include <span>
#include <string_view>

namespace engine {

/// What a context and its components are called in messages. Refers to constants of the generated code.
struct ContextInfo {
    std::string_view Name;
    /// By component index.
    std::span<const std::string_view> ComponentNames;
};

} // namespace engine
