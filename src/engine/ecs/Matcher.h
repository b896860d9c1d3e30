#pragma once

#include <concepts>

#include "engine/ecs/ComponentFilter.h"

namespace engine {

/// Selects entities by their components. The entity type keeps it from being used on another context.
template <class TEntity>
struct Matcher {
    ComponentFilter Filter;
};

/// The matcher of one component. Only these combine, so a combination never has to nest.
template <class TEntity>
struct ComponentMatcher final : Matcher<TEntity> {
    constexpr explicit ComponentMatcher(int index) : Matcher<TEntity>{{ComponentBit(index)}} {}
};

/// The base of a context's generated list of matchers.
template <class TEntity>
struct Matchers {
    using Component = ComponentMatcher<TEntity>;

    static constexpr Matcher<TEntity> AllOf(Component first, std::same_as<Component> auto... more) {
        return {{(first.Filter.Components | ... | more.Filter.Components), ComponentFilter::Rule::AllOf}};
    }

    static constexpr Matcher<TEntity> AnyOf(Component first, std::same_as<Component> auto... more) {
        return {{(first.Filter.Components | ... | more.Filter.Components), ComponentFilter::Rule::AnyOf}};
    }
};

} // namespace engine
