#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

/// Effects, bonuses, boosters and the roof flasher.
void RegisterEffectComponents(engine::ComponentRegistry& registry);

} // namespace game
