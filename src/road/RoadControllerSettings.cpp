/*
 * Loads the road's tuning and picks the fill time of a falling piece by its kind. Plain and gap
 * pieces have separate durations, part counts and prefabs, so a change to one kind leaves the
 * other as it was.
 */
#include "road/RoadControllerSettings.h"

#include "engine/data/Fields.h"

namespace game {

float RoadControllerSettings::GetFallingPartDuration(FallingRoadType roadType) const {
    // Any type but `Gap` gets the plain duration: with the defaults, 2 seconds for `Gap` and 0.6
    // for the rest.
    return roadType == FallingRoadType::Gap ? FillFallingGapRoadPartDuration : FillFallingRoadPartDuration;
}

// The keys repeat the member names exactly. A new member needs its own line here, or it stays at
// its default from the header.
void RoadControllerSettings::Load(engine::Fields& fields) {
    fields.Read("RoadLineSegmentSize", RoadLineSegmentSize);
    fields.Read("RoadLineWidth", RoadLineWidth);
    fields.Read("RoadDepthColliderOffsetY", RoadDepthColliderOffsetY);
    fields.Read("MoveDeltaLimit", MoveDeltaLimit);
    fields.Read("DragMoveSpeed", DragMoveSpeed);
    fields.Read("LongPressMoveSpeedY", LongPressMoveSpeedY);
    fields.Read("LongPressMoveSpeedX", LongPressMoveSpeedX);
    fields.Read("SmoothMoveSpeed", SmoothMoveSpeed);
    fields.Read("RoadGapRelativeSize", RoadGapRelativeSize);
    fields.Read("RoadMiddleGapRelativeSize", RoadMiddleGapRelativeSize);
    fields.Read("RoadColliderThickness", RoadColliderThickness);
    fields.Read("FallingRoadColliderThickness", FallingRoadColliderThickness);
    fields.Read("FillFallingRoadPartDuration", FillFallingRoadPartDuration);
    fields.Read("FillFallingGapRoadPartDuration", FillFallingGapRoadPartDuration);
    fields.Read("FallingRoadPartsCount", FallingRoadPartsCount);
    fields.Read("FallingGapRoadPartsCount", FallingGapRoadPartsCount);
    fields.Read("FallingRoadGapLength", FallingRoadGapLength);
    fields.Read("FallingRoadPrefab", FallingRoadPrefab);
    fields.Read("FallingGapRoadPrefab", FallingGapRoadPrefab);
}

} // namespace game
