#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

/// The cameras and the scenery of a run.
void RegisterItemComponents(engine::ComponentRegistry& registry);

} // namespace game
