/*
 * Gathers the highlight views below a vehicle and switches their objects by type; collecting again
 * replaces the list, so only the last vehicle is affected.
 */
#include "vehicle/highlights/VehicleHighlights.h"

#include "engine/scene/SceneObject.h"
#include "vehicle/highlights/VehicleHelperComponentView.h"

namespace game {

void VehicleHighlights::Collect(const engine::SceneObject& vehicle) {
    _views = vehicle.GetComponentsInChildren<VehicleHelperComponentView>();
}

void VehicleHighlights::SetActive(VehicleHelperComponentType type, bool isActive) const {
    for (VehicleHelperComponentView* view : _views) {
        if (view->ComponentType() != type)
            continue;
        // Without this, an object that is already active would not run `OnEnable` again, and its
        // flash would not restart.
        if (type != VehicleHelperComponentType::SpawnTabletsHighlight)
            view->Object().SetActive(false);
        view->Object().SetActive(isActive);
    }
}

void VehicleHighlights::DisableAll() const {
    for (VehicleHelperComponentView* view : _views)
        view->Object().SetActive(false);
}

} // namespace game
