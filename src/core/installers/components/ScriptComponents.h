#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

/// The small scripts that any object may carry.
void RegisterScriptComponents(engine::ComponentRegistry& registry);

} // namespace game
