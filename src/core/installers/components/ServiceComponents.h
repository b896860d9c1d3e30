/*
 * Declares the function that adds the service component types to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterServiceComponents(engine::ComponentRegistry& registry);

} // namespace game
