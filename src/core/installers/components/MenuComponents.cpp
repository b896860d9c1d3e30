/*
 * Adds the component types of the main menu buttons, the snap scroll, the garage and the header to
 * a registry.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/carousel/SnapScrollItemView.h"
#include "screens/carousel/SnapScrollView.h"
#include "screens/garage/VehicleMenuUIContextController.h"
#include "screens/header/HeaderUIContextController.h"
#include "screens/menu/MainMenuContextButtonViewProvider.h"

namespace game {

void RegisterMenuComponents(engine::ComponentRegistry& registry) {
    registry.Add<MainMenuContextButtonView, MainMenuContextButtonViewProvider>();
    registry.Add<SnapScrollView, SnapScrollItemView, VehicleMenuUIContextController>();
    // HeaderProgressDiseaseItemView, like MainMenuContextButtonView, has no include of its own and
    // comes in through another header.
    registry.Add<HeaderUIContextController, HeaderProgressDiseaseItemView>();
}

} // namespace game
