#pragma once

#include "engine/ecs/GroupBase.h"

namespace engine {

/// The entities of a context that a matcher accepts, always up to date, in the order in which they came to match.
template <class TEntity>
class Group final : public GroupBase {
public:
    using GroupBase::GroupBase;

    /// A copy, so the entities may be changed while it is walked.
    std::vector<TEntity*> GetEntities() const {
        std::vector<TEntity*> entities;
        entities.reserve(Members().size());
        for (Entity* entity : Members())
            entities.push_back(static_cast<TEntity*>(entity));
        return entities;
    }

    /// Null when the group is empty; throws `EntityError` when it holds more than one.
    TEntity* GetSingleEntity() const { return static_cast<TEntity*>(SingleMember()); }
};

} // namespace engine
