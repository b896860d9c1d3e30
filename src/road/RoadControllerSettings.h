#pragma once

#include "engine/data/DataNode.h"
#include "road/falling/FallingRoadType.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// The road's tuning, from assets/settings/road.json. Lengths are in world units unless they say otherwise.
struct RoadControllerSettings {
    /// The spacing of the smoothed points.
    float RoadLineSegmentSize = 0.1f;
    float RoadLineWidth = 0.1f;
    /// The spacing of the depth colliders below the surface.
    float RoadDepthColliderOffsetY = 0.2f;
    /// The largest single step of a dragged point, in screen pixels.
    float MoveDeltaLimit = 40;
    /// A factor of a dragged point's movement.
    float DragMoveSpeed = 1.6f;
    /// How fast a held point moves up or down.
    float LongPressMoveSpeedY = 400;
    /// A factor of a held point's sideways movement.
    float LongPressMoveSpeedX = 50;
    /// A factor of a point's glide after a fling.
    float SmoothMoveSpeed = 0.04f;
    /// The gap of the `Gap` state, and the cut in a falling gap road.
    float RoadGapRelativeSize = 0.15f;
    /// The gap of the `MiddleGap` state.
    float RoadMiddleGapRelativeSize = 0.5f;
    float RoadColliderThickness = 1;
    float FallingRoadColliderThickness = 1;
    /// Seconds that a plain falling piece takes to fill.
    float FillFallingRoadPartDuration = 0.6f;
    /// Seconds that a falling gap piece takes to fill.
    float FillFallingGapRoadPartDuration = 2;
    int FallingRoadPartsCount = 20;
    int FallingGapRoadPartsCount = 2;
    /// The smoothed points that a plain falling piece gives up at each end.
    int FallingRoadGapLength = 1;
    engine::Template FallingRoadPrefab{};
    engine::Template FallingGapRoadPrefab{};

    /// Seconds that a falling piece of this kind takes to fill.
    float GetFallingPartDuration(FallingRoadType roadType) const;

    /// The lowest height at which the road still shows on a screen that is this many world units high.
    float GetLowestRoadY(float screenHeight) const { return (RoadLineWidth - screenHeight) / 2; }

    void Load(engine::Fields& fields);
};

} // namespace game
