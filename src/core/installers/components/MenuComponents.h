#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The components of the main menu, the header and the garage.
void RegisterMenuComponents(engine::ComponentRegistry& registry);

} // namespace game
