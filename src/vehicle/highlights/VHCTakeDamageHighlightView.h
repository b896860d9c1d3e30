#pragma once

#include "vehicle/highlights/VehicleHelperComponentView.h"

namespace game {

/// Three blinks of inverted colours, each shorter than the last, when an obstacle hits the body.
class VHCTakeDamageHighlightView final : public VehicleHelperComponentView {
public:
    VehicleHelperComponentType ComponentType() const override {
        return VehicleHelperComponentType::TakeDamageHighlight;
    }

private:
    static constexpr Step Steps[] = {{1, 0.1f},  {1, 0.1f},  {0, 0.1f},  {1, 0.07f}, {1, 0.08f},
                                     {0, 0.07f}, {1, 0.04f}, {1, 0.05f}, {0, 0.04f}};

    std::span<const Step> Flash() const override { return Steps; }
};

} // namespace game
