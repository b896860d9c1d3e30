#pragma once

#include <vector>

#include "engine/ecs/System.h"

namespace engine {
class CollectorBase;
} // namespace engine

namespace game {

/// A system that executes in every tick and reads several collectors itself.
/// Reading does not empty them: their entities stay until the end of the tick.
class BaseReactiveSystem : public engine::System {
public:
    /// An override must call this one.
    void Initialize() override;
    void Execute() override = 0;
    void Clear() final;
    void Deactivate() final;

protected:
    using Collectors = std::vector<engine::CollectorBase*>;

    /// The subclass's own collectors. Asked once.
    virtual Collectors GetCollectors() = 0;

private:
    Collectors _collectors;
};

} // namespace game
