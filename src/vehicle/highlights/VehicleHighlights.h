#pragma once

#include <vector>

#include "vehicle/highlights/VehicleHelperComponentType.h"

namespace engine {
class SceneObject;
}

namespace game {

class VehicleHelperComponentView;

/// The highlights of one vehicle.
class VehicleHighlights final {
public:
    void Collect(const engine::SceneObject& vehicle);
    /// Switching on a highlight that runs starts it over, except for the glow, which goes on undisturbed.
    void SetActive(VehicleHelperComponentType type, bool isActive) const;
    void DisableAll() const;

private:
    std::vector<VehicleHelperComponentView*> _views;
};

} // namespace game
