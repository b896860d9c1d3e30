#pragma once

#include <utility>

#include "engine/ecs/Entity.h"

namespace engine {

/// Keeps a context from reusing an entity: one that is destroyed meanwhile stays empty and never turns into another.
class RetainedEntity final {
public:
    explicit RetainedEntity(Entity& entity) : _entity(&entity) { ++_entity->_retainCount; }
    RetainedEntity(const RetainedEntity& other) : RetainedEntity(*other._entity) {}
    ~RetainedEntity() { --_entity->_retainCount; }

    RetainedEntity& operator=(RetainedEntity other) {
        std::swap(_entity, other._entity);
        return *this;
    }

    Entity& Get() const { return *_entity; }

    bool operator==(const Entity* entity) const { return _entity == entity; }

private:
    Entity* _entity;
};

} // namespace engine
