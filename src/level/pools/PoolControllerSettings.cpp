/*
 * Finds a pool's template and counts by its kind in the rows loaded from the settings; the three
 * getters share one linear search, so a missing row fails in the same way in each.
 */
#include "level/pools/PoolControllerSettings.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/AssetError.h"
#include "engine/data/Fields.h"

namespace game {

namespace {

// The first row wins if a type appears twice. The returned reference points into `rows`, so it is
// valid only until that vector changes.
const PoolItemData& RowOf(const std::vector<PoolItemData>& rows, PoolItemType type) {
    const auto row = std::ranges::find(rows, type, &PoolItemData::ItemType);
    if (row == rows.end())
        throw engine::AssetError(fmt::format("settings/pools.json: /PoolItems: no row for {}", engine::EnumName(type)));
    return *row;
}

} // namespace

const engine::Template& PoolControllerSettings::GetTemplateObject(PoolItemType type) const {
    return RowOf(PoolItems, type).TemplateObject;
}

int PoolControllerSettings::GetInitCount(PoolItemType type) const {
    return RowOf(PoolItems, type).InitCount;
}

int PoolControllerSettings::GetLevelInitCount(PoolItemType type) const {
    return RowOf(PoolItems, type).LevelInitCount;
}

void PoolControllerSettings::Load(engine::Fields& fields) {
    fields.Read("PoolItems", PoolItems);
}

} // namespace game
