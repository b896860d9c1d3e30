#pragma once

#include <utility>
#include <vector>

#include "road/line/RoadLine.h"

namespace game {

/// Replaces `evened` by the line without as many points, spread evenly, as keep it from dividing into `partsCount`.
void EvenOutLine(RoadLine line, int partsCount, std::vector<engine::Vec3>& evened);

/// Replaces `points` by one piece of an evened line. It gives up `gapLength` points at each end, and repeats the
/// nearest one in their place.
void CutPart(RoadLine evened, int partsCount, int partIndex, int gapLength, std::vector<engine::Vec3>& points);

/// The stretches before and after an opening of at least `gapSize` around the point nearest to `gapPosition`.
std::pair<RoadLine, RoadLine> CutOpening(RoadLine line, engine::Vec3 gapPosition, float gapSize);

} // namespace game
