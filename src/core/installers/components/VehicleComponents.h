#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The vehicles and their parts.
void RegisterVehicleComponents(engine::ComponentRegistry& registry);

} // namespace game
