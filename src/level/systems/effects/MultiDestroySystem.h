#pragma once

#include "engine/ecs/MultiReactiveSystem.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

class Contexts;
class IDestroyableEntity;

/// Destroys every entity flagged `Destroy`. It runs after all the systems that may want to see them.
class MultiDestroySystem final : public engine::MultiReactiveSystem<IDestroyableEntity> {
public:
    MultiDestroySystem(Contexts& contexts, engine::Log& log);

private:
    bool Filter(const IDestroyableEntity& entity) const override;
    void Execute(const Entities& entities) override;

    engine::Log& _log;
};

} // namespace game
