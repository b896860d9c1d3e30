#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// One move of an idle motion, along one axis, to a multiple of that axis' amplitude: x from where the motion began,
/// y from height 0.
struct DiseaseIdleStep {
    std::optional<float> X;
    std::optional<float> Y;
    float Duration = 1;
    engine::Ease Ease = engine::Ease::Linear;

    void Load(engine::Fields& fields);
};

/// How a kind of disease moves until it is hit. Ranges and distances are in screen widths, times in seconds.
struct DiseaseBehaviour {
    /// It stands still while the vehicle is this near.
    std::optional<float> StopRangeFactor;
    /// It runs away when the vehicle comes this near.
    std::optional<float> StartRunRangeFactor;
    /// It runs away this long after it has come within a screen width of the vehicle.
    std::optional<float> DelayVisibleRun;
    float RunDistanceFactor = 1;
    float RunDuration = 5;

    /// The least and the most; drawn anew for every idle motion. In world units for x, in half screen heights for y.
    engine::Vec2 AmplitudeX{0};
    engine::Vec2 AmplitudeY{0};
    /// Repeated for ever; empty for a kind that only floats.
    std::vector<DiseaseIdleStep> IdleSteps;

    void Load(engine::Fields& fields);
};

} // namespace game
