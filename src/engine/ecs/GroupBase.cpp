/*
 * Updates a group's members from component changes and tells its collectors who entered, left or
 * was replaced.
 */
#include "engine/ecs/GroupBase.h"

#include <fmt/core.h>

#include "engine/ecs/CollectorBase.h"
#include "engine/ecs/EntityError.h"

namespace engine {

GroupBase::~GroupBase() {
    // Deactivate() takes the collector out of `_collectors`, so the loop ends and no collector
    // keeps a pointer to this group.
    while (!_collectors.empty())
        _collectors.back()->Deactivate();
}

Entity* GroupBase::SingleMember() const {
    if (Count() > 1) {
        throw EntityError(fmt::format("{} {} entities match {}.", Count(), _context.Name, _filter.ToString(_context)),
                          "A unique component belongs on one entity only.");
    }
    return _entities.empty() ? nullptr : _entities.front();
}

void GroupBase::Update(Entity& entity, const ComponentChange& change) {
    if ((change.Touched & _filter.Components) == 0)
        return;
    const bool wasMember = _filter.Accepts(change.Before);
    const bool isMember = _filter.Accepts(change.After);
    // When a member of an AnyOf group gains a second accepted component, the sets differ, so this
    // is neither a replacement nor an entry and collectors take nothing.
    const bool isReplaced = isMember && change.Before == change.After;
    const bool hasEntered = isMember && !wasMember;
    const bool hasLeft = wasMember && !isMember;

    if (hasEntered) {
        _entities.push_back(&entity);
    } else if (hasLeft) {
        std::erase(_entities, &entity);
    }
    for (CollectorBase* collector : _collectors)
        collector->Notice(entity, hasEntered || isReplaced, hasLeft || isReplaced);
}

} // namespace engine
