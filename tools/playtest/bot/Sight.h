#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace playtest {

/// A place that the vehicle should meet or miss, where it will be when the vehicle gets there.
struct Mark {
    engine::Vec2 Position{0};
    float HalfHeight = 0;
    float Worth = 0; ///< In tablets; harm is negative.
};

/// What the bot makes of the screen at one moment, in world units.
struct Sight {
    engine::Vec2 Vehicle{0};
    engine::Vec2 VehicleHalfSize{0};
    float Speed = 0; ///< Forwards, and never less than a crawl.
    float Climb = 0; ///< Upwards.
    std::vector<engine::Vec2> RoadPoints;
    std::optional<int> GapPoint;
    bool IsRoadFalling = false;
    float LastPointInReach = 0; ///< No finger on the screen can take a point beyond this x.
    std::vector<Mark> Marks;
};

} // namespace playtest
