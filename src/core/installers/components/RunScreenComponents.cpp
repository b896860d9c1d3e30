/*
 * Adds the controllers of the in-game, patient tablet and reanimation screens to a registry.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/hud/InGameUIContextController.h"
#include "screens/patient/PatientTabletUIContextController.h"
#include "screens/revive/ReanimationUIContextController.h"

namespace game {

void RegisterRunScreenComponents(engine::ComponentRegistry& registry) {
    // One call with three types; the function itself keeps no reference to the registry.
    registry.Add<InGameUIContextController, PatientTabletUIContextController, ReanimationUIContextController>();
}

} // namespace game
