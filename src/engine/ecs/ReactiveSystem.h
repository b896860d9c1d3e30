#pragma once

#include "engine/ecs/MultiReactiveSystem.h"

namespace engine {

/// A reactive system with one trigger in one context. Subclasses override `Filter` and `Execute(entities)`.
template <class TEntity>
class ReactiveSystem : public MultiReactiveSystem<TEntity> {
protected:
    ReactiveSystem(Context<TEntity>& context, Matcher<TEntity> matcher, GroupEvent event = GroupEvent::Added) {
        this->Watch(context, matcher, event);
    }
};

} // namespace engine
