#pragma once

#include "vehicle/highlights/VehicleHelperComponentView.h"

namespace game {

/// A flash of colour, for a hit on a disease.
class VHCImpactDiseaseHighlightView final : public VehicleHelperComponentView {
public:
    VehicleHelperComponentType ComponentType() const override {
        return VehicleHelperComponentType::ImpactDiseaseHighlight;
    }

private:
    static constexpr Step Steps[] = {{1, 0.3f}, {0, 0.5f}};

    std::span<const Step> Flash() const override { return Steps; }
};

} // namespace game
