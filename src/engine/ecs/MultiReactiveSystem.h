#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ecs/Context.h"
#include "engine/ecs/System.h"

namespace engine {

/// A system that runs only on entities that changed since it last ran, in any of the contexts it watches.
/// `TEntity` is an entity class, or an interface that the entities of all those contexts share.
template <class TEntity>
class MultiReactiveSystem : public System {
public:
    using Entities = std::vector<TEntity*>;

    void Execute() final {
        Batch batch;
        for (const Trigger& trigger : _triggers)
            MoveToBatch(trigger, batch);
        if (!batch.Accepted.empty())
            Execute(batch.Accepted);
    }

    void Clear() final {
        for (const Trigger& trigger : _triggers)
            trigger.Collector->ClearCollectedEntities();
    }

    void Deactivate() final { _triggers.clear(); }

protected:
    /// Starts collecting. Entities reach `Execute` in the order of these calls.
    template <class TWatched>
    void Watch(Context<TWatched>& context, Matcher<TWatched> matcher, GroupEvent event = GroupEvent::Added) {
        _triggers.push_back({std::make_unique<CollectorBase>(context.GetGroup(matcher), event),
                             [](Entity& entity) -> TEntity& { return static_cast<TWatched&>(entity); }});
    }

    /// Whether a collected entity, as it is now, is still of interest.
    virtual bool Filter(const TEntity& entity) const = 0;
    /// Never called with an empty list; no entity is in it twice.
    virtual void Execute(const Entities& entities) = 0;

private:
    struct Trigger {
        std::unique_ptr<CollectorBase> Collector;
        TEntity& (*Cast)(Entity&);
    };

    /// The entities of one run, retained while it lasts.
    struct Batch {
        Entities Accepted;
        std::vector<RetainedEntity> Retained;
    };

    void MoveToBatch(const Trigger& trigger, Batch& batch) const {
        for (const RetainedEntity& collected : trigger.Collector->Collected()) {
            TEntity& entity = trigger.Cast(collected.Get());
            if (Filter(entity) &&
                std::find(batch.Accepted.begin(), batch.Accepted.end(), &entity) == batch.Accepted.end()) {
                batch.Accepted.push_back(&entity);
                batch.Retained.push_back(collected);
            }
        }
        trigger.Collector->ClearCollectedEntities();
    }

    std::vector<Trigger> _triggers;
};

} // namespace engine
