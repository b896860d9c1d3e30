#pragma once

namespace engine {
class Container;
} // namespace engine

namespace game {

/// Every memory pool. They are filled in this order, which fixes the ids of the pooled views.
void BindPools(engine::Container& container);

} // namespace game
