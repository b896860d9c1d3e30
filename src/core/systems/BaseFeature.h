#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/Feature.h"

namespace game {

/// A feature that owns its systems and runs them in the order given.
class BaseFeature : public engine::Feature {
public:
    using Systems = std::vector<std::unique_ptr<engine::System>>;

    explicit BaseFeature(Systems systems) : _owned(std::move(systems)) {
        for (const auto& system : _owned)
            Add(*system);
    }

private:
    Systems _owned;
};

/// The systems that run first in a tick. A type of its own, so that the container can tell the two features apart.
class PreExecuteFeature final : public BaseFeature {
public:
    using BaseFeature::BaseFeature;
};

/// All other gameplay systems.
class ExecuteFeature final : public BaseFeature {
public:
    using BaseFeature::BaseFeature;
};

} // namespace game
