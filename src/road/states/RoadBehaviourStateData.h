#pragma once

namespace game {

class IRoadBehaviourState;

/// The rules that the road's points obey in the current road state.
struct RoadBehaviourStateData {
    /// Null until the first state change. Owned by `RoadPointsController`.
    IRoadBehaviourState* RoadBehaviourState = nullptr;
};

} // namespace game
