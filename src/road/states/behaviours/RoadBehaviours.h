/*
 * Gives each usable road state a rule class of its own, with the shared behaviour inherited from
 * two bases. The gap states take a gap size and let their gap point push further; the others
 * report a gap of zero.
 */
#pragma once

#include "road/states/behaviours/GapRoadBehaviourState.h"

// The rule set of each state that the road can be in.

namespace game {

class RMBNormal final : public RoadBehaviourState {
public:
    using RoadBehaviourState::RoadBehaviourState;
};

class RBSGap final : public GapRoadBehaviourState {
public:
    using GapRoadBehaviourState::GapRoadBehaviourState;
};

class RBSMiddleGap final : public GapRoadBehaviourState {
public:
    using GapRoadBehaviourState::GapRoadBehaviourState;
};

class RBSFalling final : public RoadBehaviourState {
public:
    using RoadBehaviourState::RoadBehaviourState;
};

class RBSAfterFalling final : public RoadBehaviourState {
public:
    using RoadBehaviourState::RoadBehaviourState;
};

class RBSFallingGap final : public RoadBehaviourState {
public:
    using RoadBehaviourState::RoadBehaviourState;

    // The gap point here is index 8, in the falling second half. GetGapSize stays zero, so this
    // state adds nothing to AccumulativeGap.
    bool IsControlGapAttentionPoint() const override { return true; }
};

class RBSAfterFallingGap final : public RoadBehaviourState {
public:
    using RoadBehaviourState::RoadBehaviourState;

    // The falling half now comes first, so the same gap point has index 2.
    bool IsControlGapAttentionPoint() const override { return true; }
};

class RBSFallingGaps final : public RoadBehaviourState {
public:
    using RoadBehaviourState::RoadBehaviourState;
};

class RBSAfterFallingGaps final : public RoadBehaviourState {
public:
    using RoadBehaviourState::RoadBehaviourState;
};

} // namespace game
