#include "core/installers/components/GameComponents.h"

#include "core/DontDestroy.h"
#include "core/installers/components/EffectComponents.h"
#include "core/installers/components/ScreenComponents.h"
#include "core/installers/components/ServiceComponents.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    registry.Add<DontDestroy>();
    RegisterEffectComponents(registry);
    RegisterScreenComponents(registry);
    // pending, until the physics links: RegisterServiceComponents(registry);
}

} // namespace game
