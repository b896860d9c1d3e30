#pragma once

#include "playtest/bot/Sight.h"

namespace playtest {

/// One drag of one road point, straight up or down.
struct Stroke {
    int Point = 0;
    float Rise = 0;  ///< World units; negative lowers the road.
    float Speed = 0; ///< World units a second.
};

/// The one stroke that does the most for the way ahead, if any is worth the trouble.
std::optional<Stroke> PlanStroke(const Sight& sight);

/// The index of the road point that is nearest to the vehicle.
int NearestPoint(const Sight& sight);

} // namespace playtest
