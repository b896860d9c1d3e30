/*
 * Reads one pool's row, requiring the kind and the template; the two counts start from 0.
 */
#include "level/pools/PoolItemData.h"

#include "engine/data/Fields.h"

namespace game {

void PoolItemData::Load(engine::Fields& fields) {
    fields.Require("ItemType", ItemType);
    fields.Require("TemplateObject", TemplateObject);
    fields.Read("InitCount", InitCount);
    fields.Read("LevelInitCount", LevelInitCount);
}

} // namespace game
