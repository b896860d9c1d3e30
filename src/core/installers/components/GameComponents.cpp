#include "core/installers/components/GameComponents.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry&) {}

} // namespace game
