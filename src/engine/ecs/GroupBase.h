#pragma once

#include <vector>

#include "engine/ecs/ComponentFilter.h"

namespace engine {

class CollectorBase;
class Entity;

/// One change of an entity. A touched component that is there both before and after was replaced.
struct ComponentChange {
    ComponentSet Before;
    ComponentSet After;
    ComponentSet Touched;
};

/// The part of `Group` that does not depend on the entity type.
class GroupBase {
public:
    GroupBase(const ContextInfo& context, ComponentFilter filter) : _context(context), _filter(filter) {}
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;
    virtual ~GroupBase();

    int Count() const { return static_cast<int>(_entities.size()); }

protected:
    const std::vector<Entity*>& Members() const { return _entities; }
    Entity* SingleMember() const;

private:
    friend class CollectorBase;
    friend class ContextBase;

    void Update(Entity& entity, const ComponentChange& change);

    const ContextInfo& _context;
    ComponentFilter _filter;
    std::vector<Entity*> _entities;
    std::vector<CollectorBase*> _collectors;
};

} // namespace engine
