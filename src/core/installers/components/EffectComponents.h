#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

/// Effects, bonuses and boosters.
void RegisterEffectComponents(engine::ComponentRegistry& registry);

} // namespace game
