#include "road/line/RoadOutline.h"

namespace game {

namespace {

using engine::Vec2;

constexpr float SolidStepRate = 0.01f;
/// The share of a solid piece, at each end, whose underside follows the surface.
constexpr float SolidEndShare = 0.1f;
/// Depths below the surface, in thicknesses.
constexpr float ShallowDepth = 2;
constexpr float FullDepth = 10;

constexpr float LeadInLength = 0.2f;
constexpr float CornerLeanDegrees = 10;
/// A falling piece's first point is repeated, so this is the first one with a direction.
constexpr int FirstDirectedPoint = 2;

int ShareOf(RoadLine line, float share) {
    return static_cast<int>(static_cast<float>(line.size()) * share);
}

/// The place under a point at right angles to the road, or leaning forward by that many degrees.
Vec2 Beneath(RoadLine line, int index, float depth, float leanDegrees = 0) {
    const Vec2 forward = engine::Normalized(Vec2(line[index] - line[index - 1]));
    const Vec2 down(forward.y, -forward.x);
    return Vec2(line[index]) + depth * (leanDegrees == 0 ? down : engine::Rotated(down, leanDegrees));
}

void AppendSurface(RoadLine line, int step, RoadOutline& outline) {
    for (int index = 0; index < std::ssize(line); index += step)
        outline.emplace_back(line[index]);
    if (!line.empty())
        outline.emplace_back(line.back());
}

void AppendFallingUnderside(RoadLine line, int step, float depth, bool hasCorners, RoadOutline& outline) {
    int last = FirstDirectedPoint;
    if (hasCorners)
        outline.push_back(Beneath(line, last, depth, -CornerLeanDegrees));
    for (int index = FirstDirectedPoint; index + 1 < std::ssize(line); index += step) {
        outline.push_back(Beneath(line, index, depth));
        last = index;
    }
    if (hasCorners)
        outline.push_back(Beneath(line, last, depth, CornerLeanDegrees));
}

} // namespace

void BuildSolidOutline(RoadLine line, float thickness, std::size_t roadSamples, RoadOutline& outline) {
    const int step = std::max(static_cast<int>(static_cast<float>(roadSamples) * SolidStepRate), 1);
    const int deepFrom = ShareOf(line, SolidEndShare);
    const int deepTo = ShareOf(line, 1 - SolidEndShare);
    outline.clear();
    for (int index = 1; index + 1 < std::ssize(line); index += step) {
        const bool isDeep = deepFrom <= index && index <= deepTo;
        outline.push_back(isDeep ? Vec2(line[index]) - Vec2(0, FullDepth * thickness)
                                 : Beneath(line, index, ShallowDepth * thickness));
    }
    std::ranges::reverse(outline);
    AppendSurface(line, step, outline);
}

void BuildFallingOutline(RoadLine line, float thickness, FallingOutlineStyle style, RoadOutline& outline) {
    outline.clear();
    if (std::ssize(line) <= FirstDirectedPoint + 1)
        return;
    const int step = std::max(ShareOf(line, style.StepRate), 1);
    AppendFallingUnderside(line, step, ShallowDepth * thickness, style.HasCorners, outline);
    std::ranges::reverse(outline);
    outline.emplace_back(line.front() - engine::Normalized(line[FirstDirectedPoint] - line.front()) * LeadInLength);
    AppendSurface(line, step, outline);
}

} // namespace game
