#pragma once

#include "vehicle/highlights/VehicleHelperComponentView.h"

namespace game {

/// A glow at the edges, for air time and spins.
class VHCSpawnTabletsHighlightView final : public VehicleHelperComponentView {
public:
    VehicleHelperComponentType ComponentType() const override {
        return VehicleHelperComponentType::SpawnTabletsHighlight;
    }

private:
    static constexpr Step Steps[] = {{1, 0.5f}, {0, 0.5f}};

    std::span<const Step> Flash() const override { return Steps; }
};

} // namespace game
