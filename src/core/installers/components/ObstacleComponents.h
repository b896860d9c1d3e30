#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

/// The obstacles and their parts.
void RegisterObstacleComponents(engine::ComponentRegistry& registry);

} // namespace game
