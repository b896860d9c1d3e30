#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/routine/Routine.h"

namespace game {

/// Small helpers that every part of the game uses.
namespace Utils {

// The names of the scene's physics layers.
inline constexpr std::string_view RoadLayerName = "Road";
inline constexpr std::string_view VehicleLayerName = "Vehicle";
inline constexpr std::string_view ItemLayerName = "Item";
inline constexpr std::string_view BonusLayerName = "Bonus";

/// The length of a road line: the points before the first one with a negative z.
int GetValidItemsCount(std::span<const engine::Vec3> pointsArray);

/// Ends a road line: every later point repeats the x and y of this one, with a negative z. An index below 0 leaves no
/// valid point.
void ClampPointsToLastProper(std::span<engine::Vec3> pointsArray, int lastProperIndex);

/// The point nearest to `pos` on a line that runs from left to right; the search stops at the first point that is not
/// left of `pos`. 0 for an empty line.
int GetClosestRoadPointIndex(engine::Vec3 pos, std::span<const engine::Vec3> roadPointsArray);

/// Drops the points whose x, shifted by `initialOffset`, is not within `maxDistance` of `currentPoint`.
void ClampListDistance(std::vector<engine::Vec2>& pointsList, float currentPoint, float maxDistance,
                       float initialOffset);

/// Rounds to `scale` decimals, from 1 to 9. A half goes up, so a negative one goes toward zero.
float Round(float value, int scale);

/// The sum, stopping at the ends of the integers instead of wrapping.
int AddSaturated(int first, int second);

/// A counter or price as the screens show it: "1 234 567".
std::string SweetMoney(int number);

// Routines to start on the `AsyncProcessor`. The callback may be empty.

/// Calls back in the next frame.
engine::Routine WaitForFrame(std::function<void()> callback);
/// Calls back at the end of this frame, after drawing.
engine::Routine WaitForFrameEnd(std::function<void()> callback);

} // namespace Utils

} // namespace game
