#pragma once

#include <functional>
#include <map>

#include "level/pools/PoolItemType.h"

namespace game {

class IViewPool;

/// The pools whose views are spawned at a place, by kind. Each is looked up only when it is used, since the views in a
/// pool may themselves need `PoolController`.
struct ViewPools {
    std::map<PoolItemType, std::function<IViewPool&()>> ByKind;
};

} // namespace game
