#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The components that any screen may use.
void RegisterScreenComponents(engine::ComponentRegistry& registry);

} // namespace game
