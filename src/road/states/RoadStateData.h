#pragma once

#include "road/states/RoadStateType.h"

namespace game {

/// What the road is made of now, next and last.
struct RoadStateData {
    game::RoadStateType RoadStateType = game::RoadStateType::NotDefined;
    /// The state that the next forward switch enters; `NotDefined` until it is drawn.
    game::RoadStateType NextRoadType = game::RoadStateType::NotDefined;
    game::RoadStateType LastRoadStateId = game::RoadStateType::NotDefined;
    /// World units by which gaps shift the points. Written only by `RoadSwitchPartsController`.
    float AccumulativeGap = 0;
};

} // namespace game
