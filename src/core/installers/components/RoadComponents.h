/*
 * Declares the function that adds the road component types to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterRoadComponents(engine::ComponentRegistry& registry);

} // namespace game
