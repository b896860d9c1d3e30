#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Makes every component class of the game known to scene data.
void RegisterGameComponents(engine::ComponentRegistry& registry);

} // namespace game
