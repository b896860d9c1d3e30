#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct ContextInfo;

/// A set of the components of one context: bit i stands for the component with index i.
using ComponentSet = std::uint64_t;

constexpr ComponentSet ComponentBit(int index) {
    return ComponentSet{1} << index;
}

/// A condition on the components that an entity holds.
struct ComponentFilter {
    enum class Rule { AllOf, AnyOf };

    ComponentSet Components = 0;
    Rule Needs = Rule::AllOf;

    constexpr bool Accepts(ComponentSet held) const {
        const ComponentSet common = held & Components;
        return Needs == Rule::AllOf ? common == Components : common != 0;
    }

    /// Such as "AllOf(Duration, Elapsed)".
    std::string ToString(const ContextInfo& context) const;

    bool operator==(const ComponentFilter&) const = default;
};

} // namespace engine
