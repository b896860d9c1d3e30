#pragma once

#include <vector>

#include "level/pools/PoolItemData.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// The pools of world views and effects, from assets/settings/pools.json.
struct PoolControllerSettings {
    /// One row for each `PoolItemType`.
    std::vector<PoolItemData> PoolItems{};

    /// Both stop the start-up when the kind has no row.
    const engine::Template& GetTemplateObject(PoolItemType type) const;
    int GetInitCount(PoolItemType type) const;
    int GetLevelInitCount(PoolItemType type) const;

    void Load(engine::Fields& fields);
};

} // namespace game
