#pragma once

#include <vector>

#include "engine/ecs/RetainedEntity.h"

namespace engine {

class GroupBase;

/// What makes a collector take an entity. Replacing a component counts as both leaving and entering.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

/// The part of `Collector` that does not depend on the entity type.
class CollectorBase {
public:
    CollectorBase(GroupBase& group, GroupEvent event);
    CollectorBase(const CollectorBase&) = delete;
    CollectorBase& operator=(const CollectorBase&) = delete;
    ~CollectorBase() { Deactivate(); }

    int Count() const { return static_cast<int>(_collected.size()); }
    const std::vector<RetainedEntity>& Collected() const { return _collected; }
    void ClearCollectedEntities() { _collected.clear(); }

    /// Empties the collector and ends its collecting for good.
    void Deactivate();

private:
    friend class GroupBase;

    void Notice(Entity& entity, bool isAdded, bool isRemoved);

    GroupBase* _group; ///< Null once deactivated.
    GroupEvent _event;
    std::vector<RetainedEntity> _collected;
};

} // namespace engine
