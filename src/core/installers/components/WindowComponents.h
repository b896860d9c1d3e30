#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The components of the modal windows and the store.
void RegisterWindowComponents(engine::ComponentRegistry& registry);

} // namespace game
