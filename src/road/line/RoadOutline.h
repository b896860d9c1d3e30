#pragma once

#include <vector>

#include "road/line/RoadLine.h"

namespace game {

/// A collider's shape: the underside from right to left, then the surface from left to right.
using RoadOutline = std::vector<engine::Vec2>;

/// Replaces `outline` by that of a solid piece: about a hundred points of the line over a deep underside, which is
/// shallower at the two ends.
void BuildSolidOutline(RoadLine line, float thickness, RoadOutline& outline);

struct FallingOutlineStyle {
    float StepRate = 0;      ///< The distance between the outline's points, as a share of the piece.
    bool HasCorners = false; ///< The underside's two ends lean outward.
};

/// Replaces `outline` by that of a falling piece. The surface begins a little before the line, which bridges the
/// crack between two pieces.
void BuildFallingOutline(RoadLine line, float thickness, FallingOutlineStyle style, RoadOutline& outline);

} // namespace game
