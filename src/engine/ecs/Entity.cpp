/*
 * Keeps an entity's component set and its groups in step. Adding, replacing, removing and
 * destroying all go through Change(), which refuses a destroyed entity before it alters anything.
 * It then stores the new set and hands the old and new ones to the context.
 */
#include "engine/ecs/Entity.h"

#include <fmt/core.h>
#include <utility>

#include "engine/ecs/ContextBase.h"
#include "engine/ecs/EntityError.h"

namespace engine {

const ContextInfo& Entity::ContextInfo() const {
    return _context.Info();
}

void Entity::Destroy() {
    // Must run while the entity is still alive, since Change() throws otherwise; a second
    // Destroy() therefore fails here, before the entity could be listed twice.
    Change(0, _components);
    _isAlive = false;
    _context._destroyed.push_back(this);
}

void Entity::RequireComponent(int index) const {
    if (!HasComponent(index))
        Fail("lacks", index, "Test for the component first.");
}

void Entity::AddComponent(int index) {
    if (HasComponent(index))
        Fail("already holds", index, "Replace the component instead.");
    ReplaceComponent(index);
}

void Entity::ReplaceComponent(int index) {
    // For a present component the set stays equal, say 3 before and after with index 1 replaced,
    // and only the touched bit 2 tells the groups.
    Change(_components | ComponentBit(index), ComponentBit(index));
}

void Entity::RemoveComponent(int index) {
    RequireComponent(index);
    SetFlag(index, false);
}

void Entity::SetFlag(int index, bool value) {
    if (HasComponent(index) != value)
        Change(_components ^ ComponentBit(index), ComponentBit(index));
}

void Entity::Change(ComponentSet components, ComponentSet touched) {
    RequireAlive();
    const ComponentSet before = std::exchange(_components, components);
    _context.UpdateGroups(*this, {.Before = before, .After = components, .Touched = touched});
}

void Entity::RequireAlive() const {
    if (!_isAlive) {
        throw EntityError(fmt::format("A destroyed {} entity was changed.", ContextInfo().Name),
                          "Do not keep an entity after destroying it.");
    }
}

void Entity::Fail(const char* problem, int index, const char* hint) const {
    const engine::ContextInfo& info = ContextInfo();
    throw EntityError(fmt::format("This {} entity {} {}.", info.Name, problem, info.ComponentNames[index]), hint);
}

} // namespace engine
