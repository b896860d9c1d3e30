#pragma once

#include "engine/ecs/CollectorBase.h"
#include "engine/ecs/Group.h"

namespace engine {

/// Notes the entities that enter or leave a group, each once and in the order of their first change, until cleared.
/// A collected entity may have changed again since, or be destroyed: test for a component before reading it.
template <class TEntity>
class Collector final : public CollectorBase {
public:
    Collector(Group<TEntity>& group, GroupEvent event) : CollectorBase(group, event) {}

    /// A copy, so the entities may be changed while it is walked.
    std::vector<TEntity*> CollectedEntities() const {
        std::vector<TEntity*> entities;
        for (const RetainedEntity& entity : Collected())
            entities.push_back(&static_cast<TEntity&>(entity.Get()));
        return entities;
    }
};

} // namespace engine
