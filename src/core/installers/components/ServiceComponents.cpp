/*
 * Adds the sound component HurtSound to the registry it is given.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/sound/HurtSound.h"

namespace game {

void RegisterServiceComponents(engine::ComponentRegistry& registry) {
    registry.Add<HurtSound>();
}

} // namespace game
