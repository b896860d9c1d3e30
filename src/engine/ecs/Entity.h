#pragma once

#include "engine/ecs/ComponentFilter.h"
#include "engine/ecs/IEntity.h"

namespace engine {

class ContextBase;

/// Knows which components an entity holds and reports every change to the groups of its context.
/// The generated subclass of each context stores the components' values and gives them typed accessors.
class Entity : public virtual IEntity {
public:
    explicit Entity(ContextBase& context) : _context(context) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    const engine::ContextInfo& ContextInfo() const final;
    void Destroy() final;

protected:
    bool HasComponent(int index) const { return (_components & ComponentBit(index)) != 0; }
    /// Throws `EntityError` when the component is absent.
    void RequireComponent(int index) const;
    /// Throws `EntityError` when the component is present.
    void AddComponent(int index);
    /// Adds an absent component. For a present one the entity counts as leaving and re-entering its groups.
    void ReplaceComponent(int index);
    /// Throws `EntityError` when the component is absent.
    void RemoveComponent(int index);
    /// Does nothing, and reports nothing, when the flag already has this value.
    void SetFlag(int index, bool value);

private:
    friend class ContextBase;
    friend class RetainedEntity;

    void Change(ComponentSet components, ComponentSet touched);
    void RequireAlive() const;
    [[noreturn]] void Fail(const char* problem, int index, const char* hint) const;

    ContextBase& _context;
    ComponentSet _components = 0;
    int _retainCount = 0;
    bool _isAlive = true;
};

} // namespace engine
