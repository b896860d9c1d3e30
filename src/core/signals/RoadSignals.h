#pragma once

#include "engine/base/Math.h"
#include "road/states/RoadStateType.h"

namespace game {

/// A finger moves the road point that it holds.
struct SignalGameInputMoveRoadPoint {
    int RoadPointId = 0;
    engine::Vec3 MoveDelta{};
};

/// The finger that held a road point was lifted.
struct SignalGameRoadRemoveInputPoint {
    int RoadPointId = 0;
};

/// The player started or stopped moving the point at a gap.
struct SignalGameControlRoadGapPoint {
    bool IsStartControl = false;
};

struct SignalGameRoadChangeState {
    RoadStateType State{};
};

/// The road starts over. A revive keeps the points' x, a completed level x and y, a game over neither.
struct SignalGameRoadControllersReset {
    bool IsSaveCurrentPointsPositionX = false;
    bool IsSaveCurrentPointsPositionY = false;
};

/// Follows `SignalGameRoadControllersReset`, once the points are in place.
struct SignalGameRoadViewsReset {};

/// The road's first six points were moved behind the last six.
struct SignalGameRoadSwitchForward {};

} // namespace game
