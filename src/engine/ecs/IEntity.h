#pragma once

#include "engine/ecs/ContextInfo.h"

namespace engine {

/// What every entity can do, whatever its context. Interfaces that span several contexts build on it.
class IEntity {
public:
    virtual ~IEntity() = default;

    virtual const engine::ContextInfo& ContextInfo() const = 0;

    /// Removes every component and hands the entity back to its context, which may reuse it for a later one.
    virtual void Destroy() = 0;
};

} // namespace engine
