#pragma once

#include <vector>

#include "road/line/RoadLine.h"

namespace game {

/// A collider's shape: the underside from right to left, then the surface from left to right.
using RoadOutline = std::vector<engine::Vec2>;

/// Replaces `outline` by that of a solid piece: points of the line over a deep underside, which is shallower at the two
/// ends. They lie a hundredth of the whole road's `roadSamples` apart, so that a piece that is only part of the road
/// is as fine as one that is all of it, and the solver has as much to do on every kind of road.
void BuildSolidOutline(RoadLine line, float thickness, std::size_t roadSamples, RoadOutline& outline);

struct FallingOutlineStyle {
    float StepRate = 0;      ///< The distance between the outline's points, as a share of the piece.
    bool HasCorners = false; ///< The underside's two ends lean outward.
};

/// Replaces `outline` by that of a falling piece. The surface begins a little before the line, which bridges the
/// crack between two pieces.
void BuildFallingOutline(RoadLine line, float thickness, FallingOutlineStyle style, RoadOutline& outline);

} // namespace game
