/*
 * Works on road lines, numbers, text and frame timing without keeping any state. A road line is an
 * array whose valid points come first; the first negative z marks its end, which one function
 * writes and another searches for. The two routines only suspend once and then call back.
 */
#include "core/utils/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

/// The z of the points that follow the end of a road line.
constexpr float UnusedPointZ = -0.01f;
constexpr int DigitsPerGroup = 3;

} // namespace

int Utils::GetValidItemsCount(std::span<const engine::Vec3> pointsArray) {
    const auto end = std::ranges::find_if(pointsArray, [](const engine::Vec3& point) { return point.z < 0; });
    return static_cast<int>(end - pointsArray.begin());
}

void Utils::ClampPointsToLastProper(std::span<engine::Vec3> pointsArray, int lastProperIndex) {
    // With index 2 of 5 points, 3 and 4 are overwritten; with -1 the fill starts at 0. An empty
    // span returns below, so a point can be read after that.
    const int firstUnused = std::max(lastProperIndex + 1, 0);
    if (firstUnused >= std::ssize(pointsArray))
        return;
    const engine::Vec3 last = pointsArray[std::max(lastProperIndex, 0)];
    std::ranges::fill(pointsArray.subspan(firstUnused), engine::Vec3{last.x, last.y, UnusedPointZ});
}

int Utils::GetClosestRoadPointIndex(engine::Vec3 pos, std::span<const engine::Vec3> roadPointsArray) {
    int closest = 0;
    float closestSquare = std::numeric_limits<float>::infinity();
    for (int index = 0; index < std::ssize(roadPointsArray); ++index) {
        const engine::Vec3 offset = roadPointsArray[index] - pos;
        if (const float square = glm::dot(offset, offset); square < closestSquare) {
            closestSquare = square;
            closest = index;
        }
        // This point has already been compared, so the nearest may lie on either side. For x 2.4
        // and points at 0, 1, 2, 3 and 4 on the same height, the search stops at index 3 and
        // returns 2.
        if (offset.x >= 0)
            break;
    }
    return closest;
}

void Utils::ClampListDistance(std::vector<engine::Vec2>& pointsList, float currentPoint, float maxDistance,
                              float initialOffset) {
    std::erase_if(pointsList, [&](const engine::Vec2& point) {
        const float distance = std::abs(point.x + initialOffset - currentPoint);
        // A comparison with NaN is false, so without the explicit check such a point would stay.
        // One exactly at the limit is kept.
        return std::isnan(distance) || distance > maxDistance;
    });
}

float Utils::Round(float value, int scale) {
    const auto multiplier = static_cast<float>(std::pow(10, std::max(scale, 1)));
    const float scaled = multiplier * value;
    // Floor makes halves go up for both signs: -0.25 at scale 1 becomes -2.5, floors to -3, and
    // the difference of 0.5 lifts it to -2, giving -0.2.
    const float below = std::floor(scaled);
    return (scaled - below >= 0.5f ? below + 1 : below) / multiplier;
}

int Utils::AddSaturated(int first, int second) {
    using Limits = std::numeric_limits<int>;
    // Adds in 64 bits, where the sum of two ints cannot overflow, and only then clamps.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{first} + second, Limits::min(), Limits::max()));
}

std::string Utils::SweetMoney(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Goes from right to left, so an insertion does not shift the gaps still to come. "-123456"
    // gets a space at 4 and stops at 1, which leaves none after the sign.
    for (auto gap = std::ssize(text) - DigitsPerGroup; gap > firstDigit; gap -= DigitsPerGroup)
        text.insert(gap, 1, ' ');
    return text;
}

// The callback is taken by value, so the suspended routine owns it until it resumes.
engine::Routine Utils::WaitForFrame(std::function<void()> callback) {
    co_await engine::Wait::NextFrame();
    if (callback)
        callback();
}

engine::Routine Utils::WaitForFrameEnd(std::function<void()> callback) {
    co_await engine::Wait::EndOfFrame();
    if (callback)
        callback();
}

} // namespace game
