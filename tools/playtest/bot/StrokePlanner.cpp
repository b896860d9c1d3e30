#include "playtest/bot/StrokePlanner.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr float LowestHeight = -4.6f;
constexpr float HighestHeight = 3.6f;
constexpr float HeightStep = 0.3f;

// World units a second. A road that rises faster than gently under the vehicle throws it.
constexpr float FingerSpeed = 12;
constexpr float GentleRise = 4.5f;
constexpr float Gravity = 9.8f;

/// Room to leave around harm, for the vehicle's pitch and an unsteady hand.
constexpr float SafetyMargin = 0.9f;
/// How far off a prize still draws the road towards it, and with what part of its worth.
constexpr float LureRange = 5;
constexpr float LureShare = 0.4f;

// Costs, in tablets.
constexpr float StrokeCost = 0.25f;
constexpr float HeightCost = 0.02f; ///< For the square of a point's distance from the middle of its range.
constexpr float SlopeCost = 100;    ///< For the square of a slope's excess over an easy one.
constexpr float EasySlope = 0.35f;
constexpr float EasyFallingSlope = 0.15f; ///< A tumble on a falling road is the end.
constexpr float GapCost = 25;             ///< For the slope that leads down into a gap, or up out of it.

int SegmentAt(const Sight& sight, float x) {
    const auto next = std::ranges::upper_bound(sight.RoadPoints, x, {}, [](engine::Vec2 point) { return point.x; });
    const int last = static_cast<int>(sight.RoadPoints.size()) - 2;
    return std::clamp(static_cast<int>(next - sight.RoadPoints.begin()) - 1, 0, last);
}

/// The height of the road's curve, with one of its points raised.
float RoadHeight(const Sight& sight, float x, int point, float rise) {
    const auto& points = sight.RoadPoints;
    const int segment = SegmentAt(sight, x);
    const auto y = [&](int offset) {
        const int index = std::clamp(segment + offset, 0, static_cast<int>(points.size()) - 1);
        return points[index].y + (index == point ? rise : 0);
    };
    const float u = engine::InverseLerp(points[segment].x, points[segment + 1].x, x);
    return y(0) + (y(1) - y(-1)) / 2 * u * (1 - u) * (1 - u) - (y(2) - y(0)) / 2 * u * u * (1 - u) +
           (y(1) - y(0)) * u * u * (3 - 2 * u);
}

/// How far the vehicle's middle will pass from a mark, with as much of the stroke made as there is time for.
float MissAt(const Sight& sight, const Stroke& stroke, const Mark& mark, float x) {
    const float seconds = std::max(x - sight.Vehicle.x, 0.0f) / sight.Speed;
    const float reach = stroke.Speed * seconds;
    const float road = RoadHeight(sight, x, stroke.Point, std::clamp(stroke.Rise, -reach, reach));
    const float flight = sight.Vehicle.y + (sight.Climb - Gravity * seconds / 2) * seconds;
    return std::abs(std::max(road + sight.VehicleHalfSize.y, flight) - mark.Position.y);
}

float Gain(const Sight& sight, const Stroke& stroke, const Mark& mark) {
    const auto miss = [&](float offset) { return MissAt(sight, stroke, mark, mark.Position.x + offset); };
    const float touch = sight.VehicleHalfSize.y + mark.HalfHeight;
    if (mark.Worth > 0) {
        const float hit = 1 - engine::InverseLerp(touch / 2, touch * 1.2f, miss(0));
        return mark.Worth * engine::Lerp(hit, 1 - engine::Clamp01(miss(0) / LureRange), LureShare);
    }
    const float nearest = std::min(miss(-sight.VehicleHalfSize.x), miss(sight.VehicleHalfSize.x));
    return mark.Worth * (1 - engine::Clamp01(nearest / (touch + SafetyMargin)));
}

float RoadCost(const Sight& sight, const Stroke& stroke) {
    const auto& points = sight.RoadPoints;
    const auto y = [&](int index) { return points[index].y + (index == stroke.Point ? stroke.Rise : 0); };
    float cost = 0;
    for (int from = SegmentAt(sight, sight.Vehicle.x); from + 1 < std::ssize(points); ++from) {
        const float slope = (y(from + 1) - y(from)) / (points[from + 1].x - points[from].x);
        const float excess = std::max(std::abs(slope) - (sight.IsRoadFalling ? EasyFallingSlope : EasySlope), 0.0f);
        const float offCentre = y(from + 1) - (LowestHeight + HighestHeight) / 2;
        cost += SlopeCost * excess * excess + HeightCost * offCentre * offCentre;
        if (from + 1 == sight.GapPoint)
            cost += GapCost * std::max(-slope, 0.0f);
        if (from == sight.GapPoint)
            cost += GapCost * std::max(slope, 0.0f);
    }
    return cost;
}

float Value(const Sight& sight, const Stroke& stroke) {
    float value = -RoadCost(sight, stroke);
    for (const Mark& mark : sight.Marks)
        value += Gain(sight, stroke, mark);
    return value;
}

Stroke StrokeTo(const Sight& sight, int point, float height) {
    const float rise = height - sight.RoadPoints[point].y;
    const float soon =
        std::min(sight.Vehicle.x + sight.Speed * std::abs(rise) / FingerSpeed, sight.RoadPoints[point].x);
    const float x = std::max(soon, sight.Vehicle.x);
    const float share = RoadHeight(sight, x, point, 1) - RoadHeight(sight, x, point, 0);
    return {point, rise, rise > 0 && share * FingerSpeed > GentleRise ? GentleRise / share : FingerSpeed};
}

} // namespace

std::optional<Stroke> PlanStroke(const Sight& sight) {
    std::optional<Stroke> best;
    float bestValue = Value(sight, {}) + StrokeCost;
    for (int point = NearestPoint(sight); point + 1 < std::ssize(sight.RoadPoints); ++point) {
        if (sight.RoadPoints[point].x > sight.LastPointInReach)
            break;
        for (float height = LowestHeight; height < HighestHeight; height += HeightStep) {
            const Stroke stroke = StrokeTo(sight, point, height);
            if (const float value = Value(sight, stroke); value > bestValue) {
                bestValue = value;
                best = stroke;
            }
        }
    }
    return best;
}

int NearestPoint(const Sight& sight) {
    const int segment = SegmentAt(sight, sight.Vehicle.x);
    const float middle = (sight.RoadPoints[segment].x + sight.RoadPoints[segment + 1].x) / 2;
    return sight.Vehicle.x < middle ? segment : segment + 1;
}

} // namespace playtest
