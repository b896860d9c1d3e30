/*
 * Adds the item views to the registry it is given, in a single call, and keeps nothing once that
 * call returns.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/items/ItemMedicineBoxView.h"
#include "world/items/ItemMedicineView.h"
#include "world/items/ItemPanaceaView.h"
#include "world/items/ItemTabletView.h"
#include "world/items/ItemTabletsTemplateView.h"

namespace game {

void RegisterItemComponents(engine::ComponentRegistry& registry) {
    // ItemTabletImpactEffectView has no include of its own; its declaration arrives through one of
    // the headers above.
    registry.Add<ItemMedicineBoxView, ItemMedicineView, ItemPanaceaView, ItemTabletView, ItemTabletsTemplateView,
                 ItemTabletImpactEffectView>();
}

} // namespace game
