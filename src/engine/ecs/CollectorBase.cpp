/*
 * Links a collector to its group on construction and gathers the entities whose changes the group
 * passes to Notice().
 */
#include "engine/ecs/CollectorBase.h"

#include <algorithm>

#include "engine/ecs/GroupBase.h"

namespace engine {

CollectorBase::CollectorBase(GroupBase& group, GroupEvent event) : _group(&group), _event(event) {
    _group->_collectors.push_back(this);
}

void CollectorBase::Deactivate() {
    ClearCollectedEntities();
    // Clearing `_group` lets a second call do nothing more, such as the destructor's after the
    // group has gone.
    if (GroupBase* group = std::exchange(_group, nullptr))
        std::erase(group->_collectors, this);
}

void CollectorBase::Notice(Entity& entity, bool isAdded, bool isRemoved) {
    const bool isWanted = (isAdded && _event != GroupEvent::Removed) || (isRemoved && _event != GroupEvent::Added);
    if (isWanted && std::find(_collected.begin(), _collected.end(), &entity) == _collected.end())
        _collected.emplace_back(entity);
}

} // namespace engine
