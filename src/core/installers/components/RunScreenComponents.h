#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The controllers of the screens that show during a run.
void RegisterRunScreenComponents(engine::ComponentRegistry& registry);

} // namespace game
