#pragma once

#include <fmt/format.h>

#include "engine/container/Container.h"
#include "engine/container/ObjectPool.h"
#include "level/pools/PoolControllerSettings.h"
#include "level/pools/ViewPools.h"
#include "world/IViewPool.h"

namespace game {

/// Binds pools of scene objects. A pool class derives from `engine::ObjectPool` and inherits its constructor.
/// A creation hook, `void(engine::Container&, View&)`, runs once for each copy as it is made.
class PoolBinder final {
public:
    explicit PoolBinder(engine::Container& container) : _container(container) { container.BindValue(ViewPools()); }

    /// With the template and size that the pool settings give for the kind, under an object named after it.
    template <class Pool, class... Hook>
    void Bind(PoolItemType kind, Hook... hook) {
        const auto& settings = _container.Resolve<PoolControllerSettings>();
        const std::string groupName = fmt::format("{}Pool", engine::EnumName(kind));
        Bind<Pool>({settings.GetTemplateObject(kind), settings.GetInitCount(kind), groupName}, hook...);
        if constexpr (std::is_base_of_v<IViewPool, Pool>)
            _container.Resolve<ViewPools>().ByKind[kind] = [&container = _container]() -> IViewPool& {
                return container.Resolve<Pool>();
            };
    }

    template <class Pool, class... Hook>
    void Bind(const engine::PoolOptions& options, Hook... hook) {
        _container.BindSingle<Pool>([=](engine::Container& container) {
            return std::make_unique<Pool>(
                options, [=, &container]([[maybe_unused]] auto& view) { (hook(container, view), ...); });
        });
    }

private:
    engine::Container& _container;
};

} // namespace game
