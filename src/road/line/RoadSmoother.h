#pragma once

#include <span>
#include <vector>

#include "road/line/RoadLine.h"
#include "road/points/RoadPointData.h"

namespace game {

/// Which control points a line runs through. The two parts share the gap point.
enum class RoadLineSmoothState { All, FirstPart, SecondPart };

/// Lays a cubic Hermite curve through the control points' logical positions and samples it.
class RoadSmoother final {
public:
    RoadSmoother() = default;
    /// Samples lie about `segmentSize` apart and never below `lowLimitY`; the control points are taken as they are.
    RoadSmoother(float segmentSize, float lowLimitY) : _segmentSize(segmentSize), _lowLimitY(lowLimitY) {}

    /// Writes a road point array, which grows when it is too short, and returns its valid points.
    RoadLine GetSmoothLine(std::span<const RoadPointData> roadPoints, RoadLineSmoothState lineState,
                           std::vector<engine::Vec3>& buffer) const;

private:
    /// The points from one control point up to the next, the first one included.
    std::size_t SamplesCount(const RoadPointData& from, const RoadPointData& to) const;
    void FillSegment(std::span<const RoadPointData> keys, std::size_t key, std::span<engine::Vec3> samples) const;

    float _segmentSize = 1;
    float _lowLimitY = 0;
};

} // namespace game
