#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/GroupBase.h"

namespace engine {

/// The part of `Context` that does not depend on the entity type.
class ContextBase {
public:
    explicit ContextBase(ContextInfo info);
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;

    const ContextInfo& Info() const { return _info; }
    /// The number of living entities.
    int Count() const { return static_cast<int>(_entities.size() - _destroyed.size()); }

protected:
    ~ContextBase();

    /// Brings back a destroyed entity that nothing retains; null when there is none.
    Entity* ReuseEntity();
    Entity& AdoptEntity(std::unique_ptr<Entity> entity);
    GroupBase* FindGroup(ComponentFilter filter) const;
    GroupBase& AdoptGroup(std::unique_ptr<GroupBase> group);

private:
    friend class Entity;

    void UpdateGroups(Entity& entity, const ComponentChange& change);

    ContextInfo _info;
    std::vector<std::unique_ptr<Entity>> _entities;
    std::vector<Entity*> _destroyed;
    /// After the entities, so that the groups' collectors let go of them before they are freed.
    std::vector<std::unique_ptr<GroupBase>> _groups;
};

} // namespace engine
