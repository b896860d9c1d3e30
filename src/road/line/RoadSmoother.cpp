/*
 * Samples a smooth curve through the chosen control points into a reusable buffer. Each pair of
 * neighbouring keys becomes a segment that holds its first key but not its last, so joints are not
 * doubled and the final key is added once at the end. Segments share the tangent at their common
 * key, which keeps the slope steady there.
 */
#include "road/line/RoadSmoother.h"

#include "road/points/RoadPointsListData.h"

namespace game {

namespace {

using engine::Vec2;
using Keys = std::span<const RoadPointData>;

Keys KeysOf(Keys roadPoints, RoadLineSmoothState lineState) {
    if (lineState == RoadLineSmoothState::FirstPart)
        return roadPoints.first(RoadPointsListData::ROAD_PART_POINTS_COUNT);
    if (lineState == RoadLineSmoothState::SecondPart)
        return roadPoints.subspan(RoadPointsListData::GAP_POINT_NUMBER);
    return roadPoints;
}

/// The mean of the slopes to the key's neighbours, of which the first and the last key have only one.
Vec2 TangentAt(Keys keys, std::size_t key) {
    // Key 0 gives before 0 and after 1, a division by 1; an inner key spans two steps and is
    // divided by 2. There must be at least two keys.
    const std::size_t before = key == 0 ? key : key - 1;
    const std::size_t after = std::min(key + 1, keys.size() - 1);
    return Vec2(keys[after].LogicPosition - keys[before].LogicPosition) / static_cast<float>(after - before);
}

/// The Hermite curve at `u` from 0 to 1, measured from its start so that it stays exact far down the road.
Vec2 Evaluate(float u, Vec2 chord, Vec2 outTangent, Vec2 inTangent) {
    // At u = 0 the result is zero and at u = 1 it is the chord. At 0.5 the weights are 0.125,
    // -0.125 and 0.5.
    const float u2 = u * u;
    const float u3 = u2 * u;
    return outTangent * (u3 - 2 * u2 + u) + inTangent * (u3 - u2) + chord * (3 * u2 - 2 * u3);
}

} // namespace

RoadLine RoadSmoother::GetSmoothLine(Keys roadPoints, RoadLineSmoothState lineState,
                                     std::vector<engine::Vec3>& buffer) const {
    const Keys keys = KeysOf(roadPoints, lineState);
    std::size_t written = 0;
    for (std::size_t key = 0; key + 1 < keys.size(); ++key) {
        const std::size_t count = SamplesCount(keys[key], keys[key + 1]);
        // MakeRoom can move the buffer's storage, so the span is taken anew for each segment.
        FillSegment(keys, key, MakeRoom(buffer, written + count).subspan(written));
        written += count;
    }
    MakeRoom(buffer, written + 1).back() = keys.back().LogicPosition;
    Utils::ClampPointsToLastProper(buffer, static_cast<int>(written));
    return RoadLine(buffer).first(written + 1);
}

std::size_t RoadSmoother::SamplesCount(const RoadPointData& from, const RoadPointData& to) const {
    const float length = glm::distance(from.LogicPosition, to.LogicPosition);
    // Rounds down: a length of 2.5 with segments of 1 gives 2 samples, 1.25 apart. The minimum of
    // 1 keeps keys that lie close together and the division in FillSegment valid.
    return std::max<std::size_t>(static_cast<std::size_t>(length / _segmentSize), 1);
}

void RoadSmoother::FillSegment(Keys keys, std::size_t key, std::span<engine::Vec3> samples) const {
    const Vec2 start = keys[key].LogicPosition;
    const Vec2 chord = Vec2(keys[key + 1].LogicPosition) - start;
    const Vec2 outTangent = TangentAt(keys, key);
    const Vec2 inTangent = TangentAt(keys, key + 1);
    const float step = 1 / static_cast<float>(samples.size());

    samples.front() = keys[key].LogicPosition;
    for (int index = 1; index < std::ssize(samples); ++index) {
        const Vec2 sample = start + Evaluate(static_cast<float>(index) * step, chord, outTangent, inTangent);
        samples[index] = {sample.x, std::max(sample.y, _lowLimitY), 0};
    }
}

} // namespace game
