#pragma once

#include "road/falling/FallingRoadPartView.h"

namespace game {

/// One of the two long pieces on either side of a falling road's gap.
class FallingGapRoadPartView final : public FallingRoadPartView {
public:
    class GapPool final : public Pool {
    public:
        using Pool::Pool;
    };

private:
    FallingOutlineStyle OutlineStyle() const override { return {.StepRate = 0.05f, .HasCorners = false}; }
};

} // namespace game
