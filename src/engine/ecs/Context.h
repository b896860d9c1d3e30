#pragma once

#include "engine/ecs/Collector.h"
#include "engine/ecs/ContextBase.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/Matcher.h"

namespace engine {

/// Owns the entities of one type, and the groups that select among them. Neither ever moves in memory.
template <class TEntity>
class Context : public ContextBase {
public:
    using ContextBase::ContextBase;

    /// An entity without components. Allocates only when no destroyed one is free.
    TEntity& CreateEntity() {
        Entity* reused = ReuseEntity();
        return static_cast<TEntity&>(reused ? *reused : AdoptEntity(std::make_unique<TEntity>(*this)));
    }

    /// Equal matchers share one group.
    Group<TEntity>& GetGroup(Matcher<TEntity> matcher) {
        GroupBase* known = FindGroup(matcher.Filter);
        return static_cast<Group<TEntity>&>(
            known ? *known : AdoptGroup(std::make_unique<Group<TEntity>>(Info(), matcher.Filter)));
    }

    /// Collects from now on; the entities that match already are not collected.
    Collector<TEntity> CreateCollector(Matcher<TEntity> matcher, GroupEvent event = GroupEvent::Added) {
        return {GetGroup(matcher), event};
    }
};

} // namespace engine
