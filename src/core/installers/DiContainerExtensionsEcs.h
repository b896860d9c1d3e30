#pragma once

#include "core/systems/BaseFeature.h"
#include "engine/container/Container.h"

namespace game {

/// How to make each system of one feature, in run order. Only that feature gets them: they are not bound by type.
template <class TFeature>
struct SystemFactories {
    std::vector<std::unique_ptr<engine::System> (*)(engine::Container&)> InOrder;
};

/// Binds a feature, which is made with the systems that are bound for it afterwards.
template <class TFeature>
void BindFeature(engine::Container& container) {
    const auto& factories = container.BindValue(SystemFactories<TFeature>());
    container.BindSingle<TFeature>([&factories](engine::Container& services) {
        BaseFeature::Systems systems;
        for (const auto make : factories.InOrder)
            systems.push_back(make(services));
        return std::make_unique<TFeature>(std::move(systems));
    });
}

template <class TFeature, class TSystem>
void BindSystem(engine::Container& container) {
    container.Resolve<SystemFactories<TFeature>>().InOrder.push_back(
        [](engine::Container& services) -> std::unique_ptr<engine::System> { return services.Make<TSystem>(); });
}

template <class TSystem>
void BindPreExecuteSystem(engine::Container& container) {
    BindSystem<PreExecuteFeature, TSystem>(container);
}

template <class TSystem>
void BindExecuteSystem(engine::Container& container) {
    BindSystem<ExecuteFeature, TSystem>(container);
}

} // namespace game
