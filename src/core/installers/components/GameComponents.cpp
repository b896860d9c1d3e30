/*
 * Fills the component registry by calling thirteen partial functions and adding four classes
 * directly.
 */
#include "core/installers/components/GameComponents.h"

#include "core/DontDestroy.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/relays/ViewCollisionDetect.h"
#include "world/relays/ViewTriggerDetect.h"
#include "world/relays/ViewVisibleDetect.h"

namespace game {

// Each part has to be called here by hand. One that is declared and defined but not called still
// builds, and its classes then stay out of the registry.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    registry.Add<DontDestroy>();
    RegisterDiseaseComponents(registry);
    RegisterEffectComponents(registry);
    RegisterItemComponents(registry);
    RegisterLevelComponents(registry);
    RegisterMenuComponents(registry);
    RegisterObstacleComponents(registry);
    RegisterRoadComponents(registry);
    RegisterRunScreenComponents(registry);
    RegisterScreenComponents(registry);
    RegisterScriptComponents(registry);
    RegisterServiceComponents(registry);
    registry.Add<ViewCollisionDetect, ViewTriggerDetect, ViewVisibleDetect>();
    RegisterVehicleComponents(registry);
    RegisterWindowComponents(registry);
}

} // namespace game
