#pragma once

#include "road/points/RoadPointsListData.h"
#include "road/states/behaviours/RoadBehaviourState.h"

namespace game {

/// The rules of a road with a gap between its halves. The gap point pushes two neighbours on either side.
class GapRoadBehaviourState : public RoadBehaviourState {
public:
    GapRoadBehaviourState(float gapSize, RoadPointsListData& pointsListData, float pointsGapLimit)
        : RoadBehaviourState(pointsListData, pointsGapLimit), _gapSize(gapSize) {}

    float GetGapSize() const override { return _gapSize; }
    bool IsControlGapAttentionPoint() const override { return true; }

private:
    int PushReach(const RoadPointData& point) const override {
        return point.PointId == RoadPointsListData::GAP_POINT_NUMBER ? 2 : 1;
    }

    float _gapSize;
};

} // namespace game
