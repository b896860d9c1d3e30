/*
 * Keeps every entity and group of a context, hands destroyed entities out again and passes
 * component changes on to each group.
 */
#include "engine/ecs/ContextBase.h"

#include <algorithm>

namespace engine {

ContextBase::ContextBase(ContextInfo info) : _info(info) {}

ContextBase::~ContextBase() = default;

Entity* ContextBase::ReuseEntity() {
    // A retained entity stays in the list, so that whoever still holds it does not see it come
    // back as a new one.
    const auto unused = std::ranges::find(_destroyed, 0, &Entity::_retainCount);
    if (unused == _destroyed.end())
        return nullptr;
    Entity* entity = *unused;
    _destroyed.erase(unused);
    entity->_isAlive = true;
    return entity;
}

Entity& ContextBase::AdoptEntity(std::unique_ptr<Entity> entity) {
    return *_entities.emplace_back(std::move(entity));
}

GroupBase* ContextBase::FindGroup(ComponentFilter filter) const {
    const auto found = std::ranges::find(_groups, filter, &GroupBase::_filter);
    return found == _groups.end() ? nullptr : found->get();
}

GroupBase& ContextBase::AdoptGroup(std::unique_ptr<GroupBase> group) {
    // A new group starts with the entities that match already, in the order they were adopted;
    // later ones arrive through UpdateGroups().
    for (const auto& entity : _entities) {
        if (group->_filter.Accepts(entity->_components))
            group->_entities.push_back(entity.get());
    }
    return *_groups.emplace_back(std::move(group));
}

void ContextBase::UpdateGroups(Entity& entity, const ComponentChange& change) {
    for (const auto& group : _groups)
        group->Update(entity, change);
}

} // namespace engine
