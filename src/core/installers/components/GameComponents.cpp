#include "core/installers/components/GameComponents.h"

#include "core/DontDestroy.h"
#include "core/installers/components/DiseaseComponents.h"
#include "core/installers/components/EffectComponents.h"
#include "core/installers/components/ItemComponents.h"
#include "core/installers/components/LevelComponents.h"
#include "core/installers/components/MenuComponents.h"
#include "core/installers/components/ObstacleComponents.h"
#include "core/installers/components/RoadComponents.h"
#include "core/installers/components/RunScreenComponents.h"
#include "core/installers/components/ScreenComponents.h"
#include "core/installers/components/ScriptComponents.h"
#include "core/installers/components/ServiceComponents.h"
#include "core/installers/components/VehicleComponents.h"
#include "core/installers/components/WindowComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/relays/ViewCollisionDetect.h"
#include "world/relays/ViewTriggerDetect.h"
#include "world/relays/ViewVisibleDetect.h"

namespace game {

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
