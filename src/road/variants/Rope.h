#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
} // namespace engine

namespace game {

ENGINE_ENUM(RopeSegmentSelection, RoundRobin, Random);
/// What becomes of a line that does not divide evenly into segments.
ENGINE_ENUM(RopeLineOverflow, Round, Shrink, Extend);

/// Describes a rope of jointed segments through a list of nodes. It is data only: nothing builds the rope.
class Rope final : public engine::Component {
public:
    std::vector<const engine::Sprite*> SegmentSprites;
    RopeSegmentSelection SegmentSelection = RopeSegmentSelection::RoundRobin;
    RopeLineOverflow LineOverflow = RopeLineOverflow::Round;
    bool UseBendLimit = true;
    float BendLimit = 45; ///< degrees
    bool HangFirstSegment = false;
    engine::Vec2 FirstSegmentAnchor{0};
    bool HangLastSegment = false;
    engine::Vec2 LastSegmentAnchor{0};
    bool BreakableJoints = false;
    float BreakForce = 100;
    float OverlapFactor = 0;
    std::vector<engine::Vec3> Nodes{{-3, 0, 0}, {3, 0, 0}};
    bool EnablePhysics = true;

    void Load(engine::Fields& fields) override;
};

} // namespace game
