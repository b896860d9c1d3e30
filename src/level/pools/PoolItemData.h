#pragma once

#include "engine/data/DataNode.h"
#include "level/pools/PoolItemType.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// The pool of one kind of view.
struct PoolItemData {
    PoolItemType ItemType{};
    /// What the pool copies.
    engine::Template TemplateObject{};
    /// The views made at start-up; an empty pool makes more.
    int InitCount = 0;
    /// Those it holds from the start of a level that places the kind: a level places only its own pathogen.
    int LevelInitCount = 0;

    void Load(engine::Fields& fields);
};

} // namespace game
