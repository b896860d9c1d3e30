#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Makes every component class of the game known to scene data.
void RegisterGameComponents(engine::ComponentRegistry& registry);

// Its parts, each in a file of its own so that none has to include every class.
void RegisterDiseaseComponents(engine::ComponentRegistry& registry);
void RegisterEffectComponents(engine::ComponentRegistry& registry);
void RegisterItemComponents(engine::ComponentRegistry& registry);
void RegisterLevelComponents(engine::ComponentRegistry& registry);
void RegisterMenuComponents(engine::ComponentRegistry& registry);
void RegisterObstacleComponents(engine::ComponentRegistry& registry);
void RegisterRoadComponents(engine::ComponentRegistry& registry);
void RegisterRunScreenComponents(engine::ComponentRegistry& registry);
void RegisterScreenComponents(engine::ComponentRegistry& registry);
void RegisterScriptComponents(engine::ComponentRegistry& registry);
void RegisterServiceComponents(engine::ComponentRegistry& registry);
void RegisterVehicleComponents(engine::ComponentRegistry& registry);
void RegisterWindowComponents(engine::ComponentRegistry& registry);

} // namespace game
