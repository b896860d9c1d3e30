#include "core/installers/components/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/sound/HurtSound.h"

namespace game {

void RegisterServiceComponents(engine::ComponentRegistry& registry) {
    registry.Add<HurtSound>();
}

} // namespace game
