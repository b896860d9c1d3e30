#include "core/installers/components/MenuComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/menu/MainMenuContextButtonViewProvider.h"

namespace game {

void RegisterMenuComponents(engine::ComponentRegistry& registry) {
    registry.Add<MainMenuContextButtonView, MainMenuContextButtonViewProvider>();
}

} // namespace game
