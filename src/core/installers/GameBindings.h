#pragma once

namespace engine {
class Container;
} // namespace engine

namespace game {

/// The pools, services, views and records of a run. Their order is that of their lifecycle steps.
void BindGameClasses(engine::Container& container);

} // namespace game
